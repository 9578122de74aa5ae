/*
 * Renders one reed note: a pulse and saw oscillator follows a pitch curve, then passes through a
 * moving lowpass, body resonance, breath noise and soft saturation before the amplitude envelope.
 * Velocity steers brightness and breath here, not a final gain.
 */
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace wavsynth {

Mono clarinet(const Voice& v, double bendCents, Rng& rng) {
    const Adsr amp{0.028, 0.35, 0.82, 0.07};
    Mono out(samplesFor(amp.length(v.gate) + 0.01));

    Phasor osc{rng.uniform()};
    const double vibratoPhase = rng.uniform();
    Svf tone;
    // The wooden body: a broad bump in the upper mids.
    Biquad body = Biquad::peak(1450.0, 1.1, 4.0, kRate);
    Biquad breath = Biquad::bandpass(std::fmin(v.hz * 3.0, 8000.0), 2.0, kRate);
    OnePoleHighpass rumble;
    rumble.setCutoff(90.0, kRate);
    Biquad top = Biquad::lowpass(4200.0, 0.6, kRate);

    const auto envelope = sampledCurve(out.size(), kRate, [&](double t) { return amp.at(t, v.gate); });
    const auto pitch = sampledCurve(out.size(), kRate, [&](double t) {
        const double vibrato = 11.0 * smoothStep((t - 0.18) / 0.25) * fastSine(5.4 * t + vibratoPhase);
        // The note starts bendCents flat and rises into pitch: a 40 cent bend has about 15 cents
        // left after 55 ms.
        const double bend = -bendCents * std::exp(-t / 0.055);
        return v.hz * centsToRatio(vibrato + bend);
    });

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double env = envelope[i];
        const double dt = osc.step(pitch[i], kRate);
        // A closed pipe speaks mostly in odd harmonics; a little saw adds the even ones
        // a real reed leaks.
        const double raw = 0.9 * blepPulse(osc.phase, dt) + 0.1 * blepSaw(osc.phase, dt);
        if (i % 16 == 0) {
            // Louder moments open the filter. At velocity 1 the cutoff runs from 1.5 to 4.5 times
            // the pitch, so 440 Hz gives 660 to 1980 Hz.
            const double cutoff = v.hz * (1.5 + 3.0 * v.velocity * std::sqrt(env));
            tone.set(std::fmin(cutoff, 6500.0), 1.1, kRate);
        }
        double s = tone.process(static_cast<float>(raw)).low;
        s = body.process(static_cast<float>(s));
        s += 0.05 * breath.process(rng.bipolar()) * (0.4 + v.velocity);
        s = std::tanh(0.9 * s) / 0.9;
        // The envelope comes last, so filter ringing and breath also end in silence with the
        // release.
        out[i] = static_cast<float>(env) * top.process(rumble.process(static_cast<float>(s)));
    }
    return out;
}

}  // namespace wavsynth
