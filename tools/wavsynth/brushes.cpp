/*
 * Synthesises brushed and struck percussion, returning each stroke as a new mono buffer. Filtered
 * noise, metallic partials or a low tone is shaped by an envelope over time and scaled by
 * velocity. Filters and oscillators are rebuilt on each call, so strokes share nothing but the
 * caller's Rng; adding or reordering draws changes the sounds that follow.
 */
#include <array>
#include <cmath>
#include <vector>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "metal.h"
#include "oscillators.h"

namespace wavsynth {

Mono brushTap(float velocity, Rng& rng) {
    Mono out(samplesFor(0.35));
    Biquad wires = Biquad::bandpass(2800.0, 0.5, kRate);
    OnePoleLowpass soft;
    soft.setCutoff(7000.0, kRate);
    Rotator head(205.0, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The wires outlast the head: their 0.07 s decay leaves about 0.7% of the peak when the
        // buffer stops at 0.35 s, so there is no end fade.
        const double noise = soft.process(wires.process(rng.bipolar())) * strike(t, 0.004, 0.07);
        const double body = 0.25 * head.next() * strike(t, 0.002, 0.03);
        out[i] = static_cast<float>(velocity * (1.8 * noise + body));
    }
    return out;
}

Mono brushSweep(double seconds, float velocity, Rng& rng) {
    Mono out(samplesFor(seconds));
    Biquad bristles = Biquad::bandpass(4200.0, 0.9, kRate);
    OnePoleLowpass soft;
    soft.setCutoff(9000.0, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        // x stays below 1, so the sine is not negative and the fractional power is defined. A
        // quarter of the way in, shape is 0.707 to the power 1.4, about 0.62.
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // The stroke swells and fades as the brush circles the head.
        const double shape = std::pow(std::sin(kPi * x), 1.4);
        out[i] = static_cast<float>(velocity * shape) * soft.process(bristles.process(rng.bipolar()));
    }
    return out;
}

Mono rideCymbal(float velocity, Rng& rng) {
    const double seconds = 1.1;
    Mono out(samplesFor(seconds));
    // Each stroke lands on a slightly different spot, so no two share exact partials.
    std::array<double, 6> freqs = {325.0, 470.3, 581.9, 697.2, 843.6, 1013.7};
    for (double& f : freqs) f *= rng.uniform(0.985, 1.015);
    MetalBank metal(freqs, rng);
    Biquad body = Biquad::bandpass(5200.0, 0.7, kRate);
    Biquad washLow = Biquad::highpass(2600.0, 0.7, kRate);
    Biquad hiss = Biquad::highpass(7000.0, 0.7, kRate);
    Rotator bell(2870.0 * rng.uniform(0.99, 1.01), kRate, rng.uniform());
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double wash = washLow.process(body.process(static_cast<float>(metal.next()))) * strike(t, 0.001, 0.5);
        const double ping = 0.12 * bell.next() * strike(t, 0.001, 0.2);
        const double stick = 0.6 * hiss.process(rng.bipolar()) * strike(t, 0.0005, 0.008);
        // At 1.0 s the wash envelope is still near 14%, so the last 0.1 s fades to avoid a click;
        // at 1.05 s the factor is 0.5.
        out[i] = static_cast<float>(velocity * (1.4 * wash + ping + stick) * smoothStep((seconds - t) / 0.1));
    }
    return out;
}

Mono hiHatFoot(float velocity, Rng& rng) {
    Mono out(samplesFor(0.12));
    Biquad high = Biquad::highpass(6500.0, 0.7, kRate);
    Biquad sizzle = Biquad::bandpass(9000.0, 1.2, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float n = rng.bipolar();
        // Both filters take the same noise sample, so the sizzle reinforces one burst instead of
        // adding a second.
        const double s = high.process(n) + 0.8 * sizzle.process(n);
        out[i] = static_cast<float>(velocity * s * strike(t, 0.002, 0.025));
    }
    return out;
}

Mono kickFeather(float velocity, Rng& rng) {
    Mono out(samplesFor(0.4));
    Phasor body{rng.uniform() * 0.1};
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops from 90 Hz towards 55 Hz and passes about 68 Hz at 30 ms. Accumulating
        // phase keeps the wave continuous as it falls.
        body.step(55.0 + 35.0 * std::exp(-t / 0.03), kRate);
        out[i] = static_cast<float>(velocity * fastSine(body.phase) * strike(t, 0.004, 0.11) * smoothStep((0.4 - t) / 0.05));
    }
    return out;
}

}  // namespace wavsynth
