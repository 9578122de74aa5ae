#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "mastering.h"
#include "oscillators.h"
#include "sounds.h"

namespace wavsynth {

Clip makeFighterLaser() {
    // Kept short: the game has one voice for fighter fire, busy until the sound ends.
    const double seconds = 0.45;
    Mono dry(samplesFor(seconds));

    Phasor carrier, modulator, edge;
    Svf tone;
    for (std::size_t i = 0; i < dry.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The chirp falls fast at first and then settles: "pew".
        const double hz = 330.0 + 2200.0 * std::exp(-t / 0.07);
        modulator.step(hz * 2.01, kRate);
        const double index = 0.25 + 1.1 * std::exp(-t / 0.04);
        carrier.step(hz, kRate);
        const double fm = fastSine(carrier.phase + index * fastSine(modulator.phase) / kTwoPi);
        const double dt = edge.step(hz, kRate);
        if (i % 16 == 0) tone.set(hz * 3.5, 0.9, kRate);
        const double buzz = tone.process(static_cast<float>(blepPulse(edge.phase, dt, 0.3))).low;
        const double env = strike(t, 0.002, 0.085) * smoothStep((0.3 - t) / 0.05);
        dry[i] = static_cast<float>(env * (0.7 * fm + 0.45 * buzz));
    }

    // A few quick echoes give the shot some distance.
    Mono out = dry;
    const std::size_t gap = samplesFor(0.068);
    OnePoleLowpass dull;
    dull.setCutoff(3000.0, kRate);
    for (std::size_t i = gap; i < out.size(); ++i) out[i] += 0.38f * dull.process(out[i - gap]);

    Clip clip = monoClip(std::move(out));
    // The game plays fighter fire 11 dB louder than our own guns; this keeps them level.
    removeDc(clip);
    setPeak(clip, -1.0);
    fadeOut(clip, 0.05);
    return clip;
}

}  // namespace wavsynth
