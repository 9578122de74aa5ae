/*
 * Synthesises single strokes of orchestral drums and cymbals, plus a cymbal swell, by mixing
 * pitched or metallic oscillators with filtered noise. Each function fills its own buffer sample
 * by sample, shaping the layers with envelopes driven by the time since the stroke. Oscillators
 * and filters are built anew for each call, so strokes share only the caller's random generator,
 * whose advancing state makes repeated strokes differ slightly.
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

Mono timpani(double hz, float velocity, Rng& rng, double seconds) {
    // A stretched drum head: its partials sit at these uneven ratios, which is what
    // makes it a drum and not a bell.
    struct Mode {
        double ratio, level, tau;
    };
    // Ratios are relative to hz, so for a drum at 116.5 Hz the first lies near 175 Hz. The partial
    // at 1.0 is missing because its pitch glides and it is handled apart as principal.
    static constexpr std::array<Mode, 6> modes = {{
        {1.504, 0.50, 0.95}, {1.742, 0.28, 0.70}, {2.000, 0.30, 0.75},
        {2.245, 0.16, 0.50}, {2.494, 0.12, 0.40}, {2.800, 0.07, 0.30},
    }};
    Mono out(samplesFor(seconds));
    // Softer strokes lose overtones faster than they lose the main pitch: velocity 0.2 leaves 0.56
    // of them, on top of the overall scaling.
    const double bright = 0.45 + 0.55 * velocity;
    std::vector<Rotator> partials;
    std::vector<double> levels, decays;
    for (const auto& m : modes) {
        partials.emplace_back(hz * m.ratio, kRate, rng.uniform());
        levels.push_back(m.level * bright);
        // A per-sample factor that brings the level to 1/e after tau seconds, which spares an
        // exponential per partial in the loop.
        decays.push_back(std::exp(-1.0 / (m.tau * kRate)));
    }
    Phasor principal;
    double principalLevel = 1.0;
    // The principal outlasts the other partials, so the late ring settles on the drum's pitch.
    const double principalDecay = std::exp(-1.0 / (1.5 * kRate));
    OnePoleLowpass mallet;
    mallet.setCutoff(900.0 + 900.0 * velocity, kRate);

    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A hard stroke stretches the head, so the pitch starts a touch sharp.
        principal.step(hz * (1.0 + 0.012 * velocity * std::exp(-t / 0.1)), kRate);
        double s = principalLevel * fastSine(principal.phase);
        principalLevel *= principalDecay;
        for (std::size_t k = 0; k < partials.size(); ++k) {
            s += levels[k] * partials[k].next();
            levels[k] *= decays[k];
        }
        // The partials start at random phases, so without this 2 ms ramp the first sample could
        // jump.
        const double attack = smoothStep(t / 0.002);
        s += 0.6 * velocity * mallet.process(rng.bipolar()) * strike(t, 0.001, 0.012);
        // At 2.2 s the principal is still at about 0.23 of its start, and cutting it there would
        // click.
        const double tail = smoothStep((seconds - t) / 0.05);
        out[i] = static_cast<float>(0.5 * velocity * attack * tail * s);
    }
    return out;
}

Mono snareDrum(float velocity, Rng& rng) {
    Mono out(samplesFor(0.45));
    Rotator shell(182.0, kRate), ring(331.0, kRate, 0.25);
    Biquad wires = Biquad::bandpass(3600.0, 0.6, kRate);
    OnePoleHighpass thin;
    thin.setCutoff(900.0, kRate);
    // Harder strokes let the wires rattle longer: 0.10 at velocity 0.2, 0.14 at full.
    const double wireTau = 0.09 + 0.05 * velocity;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const double tone = shell.next() * strike(t, 0.001, 0.04) + 0.5 * ring.next() * strike(t, 0.001, 0.025);
        // The extra highpass thins what the band filter lets through below, leaving the low end to
        // the shell tones.
        const double noise = thin.process(wires.process(rng.bipolar())) * strike(t, 0.0015, wireTau);
        out[i] = static_cast<float>(velocity * (0.45 * tone + 1.6 * noise));
    }
    return out;
}

Mono crashCymbal(float velocity, Rng& rng) {
    const double seconds = 3.2;
    Mono out(samplesFor(seconds));
    MetalBank metal({313.0, 445.7, 537.2, 763.5, 891.1, 1182.4}, rng);
    Biquad metalHp = Biquad::highpass(4200.0, 0.7, kRate);
    Biquad hissHp = Biquad::highpass(5000.0, 0.7, kRate);
    OnePoleLowpass top;
    top.setCutoff(13000.0, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // A long wash plus a short burst, which gives the stroke its edge.
        const double env = strike(t, 0.003, 1.1) * 0.7 + strike(t, 0.001, 0.09) * 0.3;
        const double s = 0.7 * metalHp.process(static_cast<float>(metal.next())) + 0.8 * hissHp.process(rng.bipolar());
        const double tail = smoothStep((seconds - t) / 0.2);
        // The envelope multiplies after the lowpass, so the filter cannot blunt the attack.
        out[i] = static_cast<float>(velocity * env * tail) * top.process(static_cast<float>(s));
    }
    return out;
}

Mono cymbalSwell(double seconds, Rng& rng) {
    Mono out(samplesFor(seconds));
    MetalBank metal({297.0, 419.3, 551.6, 737.9, 902.2, 1210.7}, rng);
    Biquad metalHp = Biquad::highpass(3800.0, 0.7, kRate);
    Biquad hissHp = Biquad::highpass(4500.0, 0.7, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double x = static_cast<double>(i) / static_cast<double>(out.size());
        // The cube keeps the swell low for a long time: 0.125 halfway through, 0.42 at three
        // quarters.
        const double rise = x * x * x;
        // (1 - x) * seconds is the time left. The swell is loudest at its end, so it closes over
        // the last 15 ms to avoid a click.
        const double stop = smoothStep((1.0 - x) * seconds / 0.015);
        const double s = 0.5 * metalHp.process(static_cast<float>(metal.next())) + 0.9 * hissHp.process(rng.bipolar());
        out[i] = static_cast<float>(rise * stop * s);
    }
    return out;
}

Mono bassDrum(float velocity, Rng& rng) {
    Mono out(samplesFor(1.2));
    Phasor body;
    OnePoleLowpass thump;
    thump.setCutoff(250.0, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The pitch drops from 86 Hz towards 46, passing about 61 after 0.06 s.
        body.step(46.0 + 40.0 * std::exp(-t / 0.06), kRate);
        const double s = fastSine(body.phase) * strike(t, 0.003, 0.45) +
                         1.5 * thump.process(rng.bipolar()) * strike(t, 0.001, 0.05);
        // The last tenth of a second fades to nothing, so the buffer does not end on a step.
        out[i] = static_cast<float>(velocity * s * smoothStep((1.2 - t) / 0.1));
    }
    return out;
}

}  // namespace wavsynth
