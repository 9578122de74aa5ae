/*
 * Builds one plucked-string note by summing decaying partials, adding a short filtered noise burst
 * at the attack and low-passing the mix. The generator is drawn once per partial and then once per
 * sample, so changing the number or order of draws changes the rendered note.
 */
#include <cmath>
#include <vector>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace wavsynth {

Mono uprightBass(const Voice& v, Rng& rng) {
    const double release = 0.07;
    const double seconds = v.gate + release;
    Mono out(samplesFor(seconds));

    // Plucked about a fifth of the way along the string: that sets which harmonics speak.
    constexpr int kHarmonics = 9;
    constexpr double kPluckPoint = 0.19;
    std::vector<Rotator> partials;
    std::vector<double> levels, decays;
    const double bright = 0.75 + 0.25 * v.velocity;
    for (int n = 1; n <= kHarmonics; ++n) {
        // Partials sit slightly sharp of whole multiples, as on a stiff string: the ninth lands at
        // 9 x 1.01215, about 9.11 times v.hz.
        const double hz = v.hz * n * (1.0 + 0.00015 * n * n);
        if (hz > 6000.0) break;
        partials.emplace_back(hz, kRate, rng.uniform());
        levels.push_back(std::fabs(std::sin(n * kPi * kPluckPoint)) / std::pow(n, 1.2) * std::pow(bright, n - 1));
        // Higher partials die sooner: tau is 1.3 s for n = 1 and 1.3 / 1.8, about 0.72 s, for n =
        // 2.
        const double tau = 1.3 / (1.0 + 0.8 * (n - 1));
        decays.push_back(std::exp(-1.0 / (tau * kRate)));
    }
    OnePoleLowpass finger;
    finger.setCutoff(220.0, kRate);
    OnePoleLowpass wood;
    wood.setCutoff(1800.0, kRate);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.0;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            s += levels[k] * partials[k].next();
            levels[k] *= decays[k];
        }
        s *= smoothStep(t / 0.004);
        s += 2.5 * finger.process(rng.bipolar()) * strike(t, 0.002, 0.025);
        const double damp = t < v.gate ? 1.0 : 1.0 - smoothStep((t - v.gate) / release);
        out[i] = static_cast<float>(v.velocity * damp) * wood.process(static_cast<float>(s));
    }
    return out;
}

}  // namespace wavsynth
