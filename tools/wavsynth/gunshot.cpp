/*
 * Layers a noise crack, a darkening noise blast and a falling sine, saturates their sum, and
 * levels the result as a mono clip.
 */
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "mastering.h"
#include "oscillators.h"
#include "rng.h"
#include "sounds.h"

namespace wavsynth {

Clip makeGunshot() {
    const double seconds = 0.6;
    Mono out(samplesFor(seconds));
    // The fixed seed gives the same shot on repeated runs.
    Rng rng(0x6A11);

    OnePoleHighpass crackFilter;
    crackFilter.setCutoff(2500.0, kRate);
    Svf blast;
    Phasor boom;
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        const float noise = rng.bipolar();
        // The muzzle crack lasts a few milliseconds; what follows is gas, its bright
        // edge dying as it spreads.
        const double crack = crackFilter.process(noise) * strike(t, 0.0002, 0.004);
        // Retuning every eighth sample saves tangents, and i = 0 tunes the filter before its first
        // use.
        if (i % 8 == 0) blast.set(260.0 + 6000.0 * std::exp(-t / 0.028), 0.8, kRate);
        const double gas = blast.process(noise).low * (0.8 * strike(t, 0.0005, 0.05) + 0.22 * strike(t, 0.001, 0.2));
        boom.step(42.0 + 95.0 * std::exp(-t / 0.022), kRate);
        const double body = fastSine(boom.phase) * strike(t, 0.001, 0.085);
        const double s = 0.9 * crack + 1.7 * gas + 0.95 * body;
        // The tanh keeps the sum within full scale however the layers coincide: s = 1 gives 0.976.
        out[i] = static_cast<float>(std::tanh(2.2 * s));
    }
    Clip clip = monoClip(std::move(out));
    removeDc(clip);
    setPeak(clip, -1.0);
    fadeOut(clip, 0.08);
    return clip;
}

}  // namespace wavsynth
