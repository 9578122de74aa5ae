#include <array>
#include <cmath>
#include <vector>

#include "envelopes.h"
#include "filters.h"
#include "mastering.h"
#include "oscillators.h"
#include "rng.h"
#include "sounds.h"

namespace wavsynth {

namespace {
// Bits of debris: short filtered bursts, thick at first and thinning out.
void addDebris(Mono& channel, Rng& rng) {
    double t = 0.01;
    while (t < 2.2) {
        const double rate = 70.0 * std::exp(-t / 0.55) + 4.0;
        t += -std::log(1.0 - rng.uniform()) / rate;
        const double hz = rng.uniform(600.0, 3800.0);
        const double level = rng.uniform(0.2, 1.0) * std::exp(-t / 1.1);
        Biquad band = Biquad::bandpass(hz, 2.5, kRate);
        const std::size_t start = samplesFor(t);
        const std::size_t len = samplesFor(0.04);
        for (std::size_t k = 0; k < len && start + k < channel.size(); ++k) {
            const double u = static_cast<double>(k) / kRate;
            channel[start + k] += static_cast<float>(level * band.process(rng.bipolar()) * strike(u, 0.001, 0.008));
        }
    }
}
}  // namespace

Clip makeExplosion() {
    // One voice plays every explosion and a busy voice is not restarted, so the tail
    // stays short enough for the next kill to be heard.
    const double seconds = 2.6;
    const std::size_t n = samplesFor(seconds);
    Rng rng(0xB00E);

    // Noise shared by both sides keeps the blast centred; the rest is each side's own,
    // which makes the rumble wide.
    Mono shared(n);
    for (float& s : shared) s = rng.bipolar();

    Mono sub(n);
    {
        Phasor phase;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            phase.step(29.0 + 52.0 * std::exp(-t / 0.14), kRate);
            sub[i] = static_cast<float>(fastSine(phase.phase) * strike(t, 0.004, 0.55));
        }
    }

    std::array<Mono, 2> sides;
    for (Mono& side : sides) {
        side.assign(n, 0.0f);
        Svf blast;
        Biquad rumbleFilter = Biquad::lowpass(170.0, 0.8, kRate);
        Biquad roarFilter = Biquad::lowpass(900.0, 0.7, kRate);
        OnePoleLowpass swell;  // slow random surges in the rumble
        swell.setCutoff(3.0, kRate);
        double brown = 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double own = rng.bipolar();
            const double noise = 0.6 * shared[i] + 0.5 * own;
            if (i % 8 == 0) blast.set(180.0 + 7000.0 * std::exp(-t / 0.07), 0.7, kRate);
            const double bang = blast.process(static_cast<float>(noise)).low * strike(t, 0.002, 0.13);
            brown = 0.995 * brown + 0.1 * noise;
            const double surge = 0.65 + 4.0 * std::fabs(swell.process(rng.bipolar()));
            const double rumble = rumbleFilter.process(static_cast<float>(brown)) * surge *
                                  (0.6 * strike(t, 0.03, 1.2) + 0.4 * strike(t, 0.05, 0.45));
            // The fireball's roar: the part small speakers can still play.
            const double roar = roarFilter.process(static_cast<float>(noise)) * strike(t, 0.01, 0.55);
            side[i] = static_cast<float>(1.3 * bang + 1.1 * rumble + 0.8 * roar + 1.1 * sub[i]);
        }
        Mono debris(n, 0.0f);
        addDebris(debris, rng);
        for (std::size_t i = 0; i < n; ++i) side[i] = static_cast<float>(std::tanh(1.4 * (side[i] + 0.6 * debris[i])));
    }

    Clip clip{std::move(sides[0]), std::move(sides[1])};
    removeDc(clip);
    setPeak(clip, -1.0);
    fadeOut(clip, 0.4);
    return clip;
}

}  // namespace wavsynth
