/*
 * Synthesises one brass note as a stack of detuned saws sharing a single pitch curve. Their
 * average runs through a lowpass that follows the loudness envelope, then a tanh stage and a
 * highpass, and the envelope scales the result. The random draws happen in a fixed order, so
 * reordering them changes the sound for a given generator state.
 */
#include <cmath>
#include <vector>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace wavsynth {

Mono brass(const Voice& v, const BrassTone& tone, Rng& rng) {
    const Adsr amp{tone.attack, 0.25, 0.78, tone.release};
    Mono out(samplesFor(amp.length(v.gate) + 0.01));

    const int unison = tone.unison < 1 ? 1 : tone.unison;
    std::vector<Phasor> osc(static_cast<std::size_t>(unison));
    std::vector<double> spread(osc.size());
    for (int k = 0; k < unison; ++k) {
        osc[k].phase = rng.uniform();
        // Spreads the voices evenly from -1 to 1, so three sit at -1, 0 and 1; a lone voice takes
        // 0, which avoids dividing by zero.
        const double pos = unison == 1 ? 0.0 : -1.0 + 2.0 * k / (unison - 1);
        spread[k] = centsToRatio(pos * tone.detuneCents + rng.uniform(-1.5, 1.5));
    }
    const double vibratoPhase = rng.uniform();
    const double vibratoRate = rng.uniform(4.9, 5.6);
    // A little saturation when pushed: the edge of a loud brass note.
    const double drive = 0.7 + 0.9 * v.velocity;
    // Undoes the level change of the tanh stage at full scale: an input of 1 comes out as 1 at any
    // drive.
    const double norm = 1.0 / std::tanh(drive);

    const auto envelope = sampledCurve(out.size(), kRate, [&](double t) { return amp.at(t, v.gate); });
    const auto pitch = sampledCurve(out.size(), kRate, [&](double t) {
        // Lips settle onto the pitch from a little below.
        const double scoop = -28.0 * std::exp(-t / 0.03);
        const double vibrato = smoothStep((t - tone.vibratoDelay) / 0.4) * tone.vibratoCents *
                               fastSine(vibratoRate * t + vibratoPhase);
        return v.hz * centsToRatio(scoop + vibrato);
    });

    Svf filter;
    OnePoleHighpass rumble;
    rumble.setCutoff(50.0, kRate);
    for (std::size_t i = 0; i < out.size(); ++i) {
        const double env = envelope[i];
        // Brass gets brighter as it gets louder: the filter opens with the envelope.
        if (i % 16 == 0) {
            // At velocity and brightness 1 the cutoff climbs from the note's own frequency to nine
            // times it, so 440 Hz opens to 3960 Hz; the cap below holds high notes at 9000.
            const double cutoff = v.hz * (1.0 + (1.5 + 6.5 * v.velocity * tone.brightness) * env);
            filter.set(std::fmin(cutoff, 9000.0), 0.9, kRate);
        }
        double s = 0.0;
        for (std::size_t k = 0; k < osc.size(); ++k) {
            const double dt = osc[k].step(pitch[i] * spread[k], kRate);
            s += blepSaw(osc[k].phase, dt);
        }
        s /= unison;
        const double y = std::tanh(drive * filter.process(static_cast<float>(s)).low) * norm;
        out[i] = static_cast<float>(env * rumble.process(static_cast<float>(y)));
    }
    return out;
}

}  // namespace wavsynth
