/*
 * Sets the final level of a finished clip. One-shot sounds go through removeDc, setPeak and
 * fadeOut in that order: the highpass can move the peak, so it comes before scaling, and the fade
 * comes last to end on silence. Loops go through masterLoop, which has no fade because the end
 * must meet the start.
 */
#include "mastering.h"

#include <algorithm>
#include <cmath>

#include "dynamics.h"
#include "filters.h"

namespace wavsynth {

namespace {
double dbToGain(double db) { return std::pow(10.0, db / 20.0); }
double gainToDb(double g) { return 20.0 * std::log10(std::max(g, 1e-12)); }

template <typename F>
void forEachChannel(Clip& clip, F f) {
    f(clip.left);
    if (clip.stereo()) f(clip.right);
}

double peakOf(const Clip& clip) {
    double p = 0.0;
    for (float s : clip.left) p = std::max(p, static_cast<double>(std::fabs(s)));
    for (float s : clip.right) p = std::max(p, static_cast<double>(std::fabs(s)));
    return p;
}

// One gain for both channels keeps the stereo balance.
void scale(Clip& clip, double gain) {
    forEachChannel(clip, [g = static_cast<float>(gain)](Mono& ch) {
        for (float& s : ch) s *= g;
    });
}
}  // namespace

Meter measure(const Clip& clip) {
    double sum = 0.0;
    for (float s : clip.left) sum += static_cast<double>(s) * s;
    for (float s : clip.right) sum += static_cast<double>(s) * s;
    const double count = static_cast<double>(clip.left.size() + clip.right.size());
    return {gainToDb(peakOf(clip)), gainToDb(std::sqrt(sum / std::max(count, 1.0)))};
}

void setPeak(Clip& clip, double peakDb) {
    const double peak = peakOf(clip);
    // Silence has no peak to scale and would divide by zero.
    if (peak <= 0.0) return;
    scale(clip, dbToGain(peakDb) / peak);
}

void masterLoop(Clip& clip, double rmsDb, double ceilingDb) {
    // Knee a little above the piece's own level at 1.5:1: only the loudest passages give
    // up a dB or two, so the shape of the piece survives.
    CompressorSettings levelling;
    levelling.thresholdDb = measure(clip).rmsDb + 2.0;
    compress(clip, levelling, Ends::Wrap);

    // Limiting takes a little loudness off, so the drive is found in a few rounds.
    LimiterSettings limiter;
    limiter.ceilingDb = ceilingDb - 0.2;  // margin for the rounding to 16 bits
    // Every round restarts from this copy, so limiting never piles up on an already limited clip.
    const Clip levelled = clip;
    double driveDb = rmsDb - measure(levelled).rmsDb;
    for (int round = 0; round < 6; ++round) {
        clip = levelled;
        scale(clip, dbToGain(driveDb));
        limit(clip, limiter, Ends::Wrap);
        const double error = rmsDb - measure(clip).rmsDb;
        if (std::fabs(error) < 0.05) break;
        // If a 6 dB drive lands 0.4 dB short, the next round tries 6.4. After six rounds the last
        // result stands.
        driveDb += error;
    }
}

void removeDc(Clip& clip) {
    forEachChannel(clip, [](Mono& ch) {
        // A new filter per channel, so the left channel's state cannot leak into the right.
        OnePoleHighpass hp;
        hp.setCutoff(20.0, kRate);
        for (float& s : ch) s = hp.process(s);
    });
}

void fadeOut(Clip& clip, double seconds) {
    // Clamped to the clip so the backward index cannot pass its start.
    const std::size_t n = std::min(samplesFor(seconds), clip.frames());
    const std::size_t total = clip.frames();
    forEachChannel(clip, [n, total](Mono& ch) {
        // Counts back from the end, where i = 0 makes the last sample exactly zero.
        for (std::size_t i = 0; i < n; ++i) ch[total - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    });
}

Clip monoClip(Mono samples) { return Clip{std::move(samples), {}}; }

}  // namespace wavsynth
