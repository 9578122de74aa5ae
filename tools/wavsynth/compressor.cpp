/*
 * Turns loud passages down in two stages: it first follows the averaged power and records a
 * smoothed gain in dB for each frame, then applies those gains. Detection therefore hears
 * unaltered samples, even on a second pass.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "dynamics.h"

namespace wavsynth {

namespace {
double smoothing(double seconds) { return 1.0 - std::exp(-1.0 / (seconds * kRate)); }

// Gain change in dB for a level in dB: none below the knee, 1/ratio of the excess above
// it, and a quadratic blend through it.
double gainFor(double levelDb, const CompressorSettings& s) {
    const double over = levelDb - s.thresholdDb;
    const double slope = 1.0 / s.ratio - 1.0;
    // With a zero knee, one of these two returns is taken, so the division by kneeDb is not
    // reached. With the default settings, a level of -10 dB gives -3.3 dB and -20 dB gives -0.33
    // dB.
    if (2.0 * over <= -s.kneeDb) return 0.0;
    if (2.0 * over >= s.kneeDb) return slope * over;
    const double x = over + s.kneeDb / 2.0;
    return slope * x * x / (2.0 * s.kneeDb);
}
}  // namespace

void compress(Clip& clip, const CompressorSettings& s, Ends ends) {
    const std::size_t n = clip.frames();
    if (n == 0) return;
    const std::size_t passes = ends == Ends::Wrap ? 2 : 1;
    const double window = smoothing(s.window);
    const double attack = smoothing(s.attack);
    const double release = smoothing(s.release);
    std::vector<float> gainDb(n, 0.0f);
    double power = 0.0, reduction = 0.0;
    for (std::size_t pass = 0; pass < passes; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            const double l = clip.left[i];
            const double r = clip.stereo() ? clip.right[i] : l;
            power += window * ((l * l + r * r) / 2.0 - power);
            // The small offset keeps silence at -120 dB instead of the logarithm of zero.
            const double target = gainFor(10.0 * std::log10(power + 1e-12), s);
            // Gains are negative, so a lower target means more reduction and uses the attack rate.
            reduction += (target < reduction ? attack : release) * (target - reduction);
            gainDb[i] = static_cast<float>(reduction);
        }
    }
    for (Mono* ch : {&clip.left, &clip.right}) {
        for (std::size_t i = 0; i < ch->size(); ++i) (*ch)[i] *= static_cast<float>(std::pow(10.0, gainDb[i] / 20.0));
    }
}

}  // namespace wavsynth
