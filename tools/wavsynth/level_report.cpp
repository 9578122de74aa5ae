/*
 * Measures a clip without changing it, giving its length, its peaks and its RMS over several
 * spans. The RMS figures share one sum of squares, divided by frames times channels, so a stereo
 * clip with the same signal on both sides reads like its mono version.
 */
#include "level_report.h"

#include <algorithm>
#include <cmath>

#include "true_peak.h"

namespace wavsynth {

namespace {
// The floor makes silence read -180 dB instead of minus infinity.
double toDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-9)); }

double sumOfSquares(const Clip& clip, std::size_t from, std::size_t to) {
    double sum = 0.0;
    for (std::size_t i = from; i < to; ++i) {
        sum += static_cast<double>(clip.left[i]) * clip.left[i];
        if (clip.stereo()) sum += static_cast<double>(clip.right[i]) * clip.right[i];
    }
    return sum;
}
}  // namespace

std::vector<double> blockRmsDb(const Clip& clip, std::size_t from, std::size_t frames, std::size_t count) {
    const double channels = clip.stereo() ? 2.0 : 1.0;
    std::vector<double> out;
    // A partial block at the end is dropped: 100000 frames in blocks of 44100 give two results.
    for (std::size_t b = 0; b < count && from + (b + 1) * frames <= clip.frames(); ++b) {
        const std::size_t start = from + b * frames;
        out.push_back(toDb(std::sqrt(sumOfSquares(clip, start, start + frames) / (channels * static_cast<double>(frames)))));
    }
    return out;
}

LevelReport levelReport(const Clip& clip, int rate) {
    LevelReport r{};
    const std::size_t n = clip.frames();
    const double channels = clip.stereo() ? 2.0 : 1.0;
    r.seconds = static_cast<double>(n) / rate;
    double peak = 0.0;
    for (const Mono* ch : {&clip.left, &clip.right}) {
        for (float s : *ch) {
            peak = std::max(peak, static_cast<double>(std::fabs(s)));
            if (std::fabs(s) >= 1.0f) ++r.clipped;
        }
    }
    r.peakDb = toDb(peak);
    r.truePeakDb = truePeakDb(clip, Ends::Silent);
    // The minimum of one frame avoids dividing zero by zero on an empty clip.
    r.rmsDb = toDb(std::sqrt(sumOfSquares(clip, 0, n) / (channels * std::max<double>(static_cast<double>(n), 1.0))));

    const auto block = static_cast<std::size_t>(rate / 10);
    double active = 0.0;
    std::size_t activeBlocks = 0;
    for (double db : blockRmsDb(clip, 0, block, n / block)) {
        if (db <= -60.0) continue;
        // Averages power, not decibels: blocks at -10 and -20 dB give -12.6, not -15.
        active += std::pow(10.0, db / 10.0);
        ++activeBlocks;
    }
    r.activeRmsDb = activeBlocks ? 10.0 * std::log10(active / static_cast<double>(activeBlocks)) : -180.0;

    const std::vector<double> seconds = blockRmsDb(clip, 0, static_cast<std::size_t>(rate), n / static_cast<std::size_t>(rate));
    // A clip shorter than a second has no whole second to rank, so both figures fall back to the
    // overall RMS.
    r.quietestSecondDb = seconds.empty() ? r.rmsDb : *std::min_element(seconds.begin(), seconds.end());
    r.loudestSecondDb = seconds.empty() ? r.rmsDb : *std::max_element(seconds.begin(), seconds.end());
    return r;
}

}  // namespace wavsynth
