#include "mastering.h"

#include <algorithm>
#include <cmath>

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
    if (peak <= 0.0) return;
    const auto g = static_cast<float>(dbToGain(peakDb) / peak);
    forEachChannel(clip, [g](Mono& ch) {
        for (float& s : ch) s *= g;
    });
}

void setLoudness(Clip& clip, double rmsDb, double ceilingDb) {
    const Meter m = measure(clip);
    const auto g = static_cast<float>(dbToGain(rmsDb - m.rmsDb));
    const double ceiling = dbToGain(ceilingDb);
    const double knee = ceiling * 0.6;
    forEachChannel(clip, [&](Mono& ch) {
        for (float& s : ch) {
            const double x = s * g;
            const double a = std::fabs(x);
            const double y = a <= knee ? a : knee + (ceiling - knee) * std::tanh((a - knee) / (ceiling - knee));
            s = static_cast<float>(std::copysign(y, x));
        }
    });
}

void removeDc(Clip& clip) {
    forEachChannel(clip, [](Mono& ch) {
        OnePoleHighpass hp;
        hp.setCutoff(20.0, kRate);
        for (float& s : ch) s = hp.process(s);
    });
}

void fadeOut(Clip& clip, double seconds) {
    const std::size_t n = std::min(samplesFor(seconds), clip.frames());
    const std::size_t total = clip.frames();
    forEachChannel(clip, [n, total](Mono& ch) {
        for (std::size_t i = 0; i < n; ++i) ch[total - 1 - i] *= static_cast<float>(i) / static_cast<float>(n);
    });
}

Clip monoClip(Mono samples) { return Clip{std::move(samples), {}}; }

}  // namespace wavsynth
