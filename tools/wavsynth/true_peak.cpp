#include "true_peak.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace wavsynth {

namespace {
constexpr int kHalf = 8;  // taps each side of the point
constexpr int kPhases = 4;
using Taps = std::array<double, 2 * kHalf>;

// Hann-windowed sinc for the points a quarter, a half and three quarters past a sample.
const std::array<Taps, kPhases - 1>& interpolators() {
    static const auto taps = [] {
        std::array<Taps, kPhases - 1> out{};
        for (int p = 1; p < kPhases; ++p) {
            const double frac = static_cast<double>(p) / kPhases;
            double sum = 0.0;
            for (int k = 0; k < 2 * kHalf; ++k) {
                const double t = (k - kHalf + 1) - frac;  // the tap's sample, relative to the point
                const double sinc = std::sin(kPi * t) / (kPi * t);
                const double window = 0.5 + 0.5 * std::cos(kPi * t / kHalf);
                out[static_cast<std::size_t>(p - 1)][static_cast<std::size_t>(k)] = sinc * window;
                sum += sinc * window;
            }
            for (double& v : out[static_cast<std::size_t>(p - 1)]) v /= sum;
        }
        return out;
    }();
    return taps;
}

// The channel with kHalf samples more at each end: silence, or the loop's other end.
std::vector<double> padded(const Mono& ch, Ends ends) {
    const auto n = static_cast<std::ptrdiff_t>(ch.size());
    std::vector<double> out(ch.size() + 2 * kHalf, 0.0);
    for (std::ptrdiff_t i = -kHalf; i < n + kHalf; ++i) {
        double v = 0.0;
        if (i >= 0 && i < n) {
            v = ch[static_cast<std::size_t>(i)];
        } else if (ends == Ends::Wrap && n > 0) {
            v = ch[static_cast<std::size_t>(((i % n) + n) % n)];
        }
        out[static_cast<std::size_t>(i + kHalf)] = v;
    }
    return out;
}

void addChannel(const Mono& ch, Ends ends, Mono& peaks) {
    const std::size_t n = ch.size();
    const std::vector<double> x = padded(ch, ends);
    const auto& taps = interpolators();
    // between[i]: the highest point on the curve from frame i - 1 to frame i; its first
    // tap, frame i - 8, sits at x[i].
    std::vector<double> between(n + 1, 0.0);
    for (std::size_t i = 0; i <= n; ++i) {
        double highest = 0.0;
        for (const Taps& t : taps) {
            double v = 0.0;
            for (std::size_t k = 0; k < t.size(); ++k) v += t[k] * x[i + k];
            highest = std::max(highest, std::fabs(v));
        }
        between[i] = highest;
    }
    for (std::size_t i = 0; i < n; ++i) {
        const double here = std::fabs(x[i + kHalf]);
        const double around = std::max({here, between[i], between[i + 1]});
        peaks[i] = std::max(peaks[i], static_cast<float>(around));
    }
}
}  // namespace

Mono truePeaks(const Clip& clip, Ends ends) {
    Mono peaks(clip.frames(), 0.0f);
    addChannel(clip.left, ends, peaks);
    if (clip.stereo()) addChannel(clip.right, ends, peaks);
    return peaks;
}

double truePeakDb(const Clip& clip, Ends ends) {
    const Mono peaks = truePeaks(clip, ends);
    const float highest = peaks.empty() ? 0.0f : *std::max_element(peaks.begin(), peaks.end());
    return 20.0 * std::log10(std::max(static_cast<double>(highest), 1e-12));
}

}  // namespace wavsynth
