/*
 * Renders one mono beam from oscillators and filtered noise, then derives left and right from it
 * with two flangers whose sweeps are half a cycle apart. Both sides share the same core, so the
 * stereo difference comes from the delays alone. Saturation, DC removal, peak setting and a fade
 * then run in that order on the finished pair.
 */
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
constexpr double kSeconds = 1.15;
constexpr double kRelease = 0.15;

// The beam: a buzzing fifth under a whining tone that it ring-modulates.
Mono beamCore(Rng& rng) {
    Mono out(samplesFor(kSeconds));
    Phasor low, fifth, sub, whine, overtone, zap;
    Svf buzzBody;
    buzzBody.set(950.0, 0.8, kRate);
    OnePoleLowpass buzzTop;
    buzzTop.setCutoff(4200.0, kRate);
    Biquad sizzleBand = Biquad::highpass(5200.0, 0.7, kRate);
    Biquad sizzleTop = Biquad::lowpass(9000.0, 0.7, kRate);
    OnePoleLowpass sparks;
    sparks.setCutoff(45.0, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // Each phasor steps before its wave is read, because the BLEP correction needs both the
        // new phase and the increment that led to it.
        const double dtLow = low.step(110.0, kRate);
        const double dtFifth = fifth.step(165.4, kRate);
        const double dtSub = sub.step(55.0, kRate);
        const double raw = blepSaw(low.phase, dtLow) + 0.7 * blepSaw(fifth.phase, dtFifth) + 0.5 * blepPulse(sub.phase, dtSub);
        const double buzz = buzzTop.process(buzzBody.process(static_cast<float>(raw)).band);

        // The whine creeps up while the beam is held, with a nervous vibrato.
        const double whineHz = (1700.0 + 160.0 * smoothStep(t / kSeconds)) * (1.0 + 0.012 * fastSine(7.0 * t));
        whine.step(whineHz, kRate);
        overtone.step(whineHz * 1.5, kRate);
        // The buzz moves the whine's gain around 0.55: a buzz of 1 gives 1.0 and a buzz of -1
        // gives 0.1.
        const double ring = (fastSine(whine.phase) + 0.35 * fastSine(overtone.phase)) * (0.55 + 0.45 * buzz);

        // The opening zap drops onto the whine.
        zap.step(1700.0 + 2600.0 * std::exp(-t / 0.03), kRate);
        const double opening = fastSine(zap.phase) * strike(t, 0.001, 0.05);

        const double crackle = sizzleTop.process(sizzleBand.process(rng.bipolar())) * std::fabs(sparks.process(rng.bipolar())) * 9.0;

        // The release term starts at 1.15 - 0.15 = 1.0 s and ends with the clip. Before that its
        // argument is negative, so it relies on smoothStep staying at 0 there.
        const double env = smoothStep(t / 0.012) * (0.9 + 0.1 * smoothStep(t / 0.4)) *
                           (1.0 - smoothStep((t - (kSeconds - kRelease)) / kRelease));
        out[i] = static_cast<float>(env * (0.6 * buzz + 0.55 * ring + 0.5 * opening + 0.12 * crackle));
    }
    return out;
}

// Two short modulated delays in opposite phase: the beam shimmers and spreads.
Mono flange(const Mono& in, double lfoPhase) {
    Mono out(in.size());
    const double base = 0.0025 * kRate;
    const double depth = 0.0018 * kRate;
    for (std::size_t i = 0; i < in.size(); ++i) {
        const double t = static_cast<double>(i) / kRate;
        // The delay swings between 0.7 and 4.3 ms and so stays well over one sample, which keeps
        // in[k + 1] at or before the current sample.
        const double d = base + depth * fastSine(1.7 * t + lfoPhase);
        const double pos = static_cast<double>(i) - d;
        float delayed = 0.0f;
        if (pos >= 0.0) {
            const auto k = static_cast<std::size_t>(pos);
            const float f = static_cast<float>(pos - static_cast<double>(k));
            delayed = in[k] + f * (in[k + 1] - in[k]);
        }
        out[i] = 0.7f * in[i] + 0.5f * delayed;
    }
    return out;
}
}  // namespace

Clip makePhaserBeam() {
    Rng rng(0xF4A5);
    const Mono core = beamCore(rng);
    Clip clip{flange(core, 0.0), flange(core, 0.5)};
    // Saturation changes the peaks and can shift the average, so it has to come before removeDc
    // and setPeak.
    for (Mono* ch : {&clip.left, &clip.right})
        for (float& s : *ch) s = static_cast<float>(std::tanh(1.2 * s));
    removeDc(clip);
    setPeak(clip, -1.0);
    fadeOut(clip, 0.01);
    return clip;
}

}  // namespace wavsynth
