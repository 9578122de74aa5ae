/*
 * Builds a struck note by adding up to fourteen decaying sine partials, slightly sharp copies of
 * the lowest three, and a short burst of filtered noise at the onset. Setup draws the random start
 * phases from the caller's rng and the sample loop then draws the noise, so the result depends on
 * the generator's state on entry.
 */
#include <cmath>
#include <vector>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace wavsynth {

Mono piano(const Voice& v, Rng& rng) {
    const double damperTime = 0.12;
    const double seconds = v.gate + damperTime;
    Mono out(samplesFor(seconds));

    // Stiff strings: each partial sits a little sharp of the harmonic series.
    constexpr double kStiffness = 0.00035;
    constexpr int kPartials = 14;
    struct Partial {
        Rotator osc;
        double prompt, after;            // two-stage decay: a fast drop then a long hum
        double promptDecay, afterDecay;
    };
    std::vector<Partial> partials;
    // A second string a hair sharp for the lowest partials gives the slow beating of a
    // real unison.
    std::vector<Rotator> chorus;
    std::vector<double> chorusLevel;
    // Lower notes ring longer: 220 Hz gives 2.6 s, 880 Hz about 1.5 s, and 55 Hz would give 4.5 s
    // but is capped at 4.
    const double tau1 = std::fmin(4.0, 2.6 * std::pow(220.0 / v.hz, 0.4));
    for (int n = 1; n <= kPartials; ++n) {
        const double hz = v.hz * n * std::sqrt(1.0 + kStiffness * n * n);
        // The frequency rises with n, so once one partial is too high the rest are too.
        if (hz > 7000.0) break;
        // Harder strikes sound brighter: the second partial's level is about 0.41 at velocity 1
        // but 0.34 at velocity 0.2.
        const double level = std::exp(-(n - 1) * (0.45 - 0.25 * v.velocity)) / n;
        const double tau = tau1 / (1.0 + 0.45 * (n - 1));
        // The decays are stored as per-sample factors, so the loop multiplies instead of calling
        // exp for each partial.
        partials.push_back({Rotator(hz, kRate, rng.uniform()), 0.65 * level, 0.35 * level,
                            std::exp(-1.0 / (0.22 * tau * kRate)), std::exp(-1.0 / (tau * kRate))});
        if (n <= 3) {
            chorus.emplace_back(hz * 1.0009, kRate, rng.uniform());
            chorusLevel.push_back(0.5 * level);
        }
    }
    const double chorusDecay = std::exp(-1.0 / (0.6 * tau1 * kRate));
    Biquad hammer = Biquad::bandpass(2600.0, 0.8, kRate);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        double s = 0.0;
        for (auto& p : partials) {
            s += (p.prompt + p.after) * p.osc.next();
            p.prompt *= p.promptDecay;
            p.after *= p.afterDecay;
        }
        for (std::size_t k = 0; k < chorus.size(); ++k) {
            s += chorusLevel[k] * chorus[k].next();
            chorusLevel[k] *= chorusDecay;
        }
        s *= smoothStep(t / 0.0015);
        s += 0.25 * v.velocity * hammer.process(rng.bipolar()) * strike(t, 0.0005, 0.006);
        const double damp = t < v.gate ? 1.0 : 1.0 - smoothStep((t - v.gate) / damperTime);
        out[i] = static_cast<float>(v.velocity * damp * s);
    }
    return out;
}

}  // namespace wavsynth
