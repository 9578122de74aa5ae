/*
 * Renders a note as a group of detuned saw oscillators, summed, filtered and shaped by an
 * envelope. Each player's pitch curve and the envelope are computed for the whole note first, and
 * the sample loop then reads them by index, so they must be as long as the output.
 */
#include <cmath>
#include <vector>

#include "envelopes.h"
#include "filters.h"
#include "instruments.h"
#include "oscillators.h"

namespace wavsynth {

namespace {
struct Player {
    Phasor osc;
    std::vector<float> hz;
};
}  // namespace

Mono strings(const Voice& v, const StringTone& tone, Rng& rng) {
    const Adsr amp{tone.attack, 0.6, 0.9, tone.release};
    Mono out(samplesFor(amp.length(v.gate) + 0.01));

    const int unison = tone.unison < 1 ? 1 : tone.unison;
    std::vector<Player> section;
    for (int k = 0; k < unison; ++k) {
        // Spreads the players evenly from -1 to 1, so three sit at -1, 0 and 1. A single player is
        // handled apart because the divisor would be 0.
        const double pos = unison == 1 ? 0.0 : -1.0 + 2.0 * k / (unison - 1);
        const double detune = pos * tone.detuneCents + rng.uniform(-2.0, 2.0);
        const double rate = rng.uniform(4.6, 6.1);
        const double phase = rng.uniform();
        Player p{Phasor{rng.uniform()}, {}};
        p.hz = sampledCurve(out.size(), kRate, [&](double t) {
            const double vibrato = tone.vibratoCents * smoothStep(t / 0.5) * fastSine(rate * t + phase);
            return v.hz * centsToRatio(detune + vibrato);
        });
        section.push_back(std::move(p));
    }
    const auto envelope = sampledCurve(out.size(), kRate, [&](double t) { return amp.at(t, v.gate); });

    Svf body;
    // Ties the cutoff to the pitch for low notes: 110 Hz allows at most 1320 Hz.
    body.set(std::fmin(tone.cutoff, v.hz * 12.0), 0.7, kRate);
    OnePoleLowpass soften;
    soften.setCutoff(std::fmin(tone.cutoff * 1.5, 12000.0), kRate);
    OnePoleHighpass thin;
    thin.setCutoff(tone.lowCut, kRate);
    // Players with unrelated phases add in power rather than amplitude, so four need a gain of
    // 0.5, not 0.25.
    const double gain = 1.0 / std::sqrt(static_cast<double>(unison));

    for (std::size_t i = 0; i < out.size(); ++i) {
        double s = 0.0;
        for (auto& p : section) {
            const double dt = p.osc.step(p.hz[i], kRate);
            s += blepSaw(p.osc.phase, dt);
        }
        const float y = soften.process(body.process(static_cast<float>(s * gain)).low);
        out[i] = envelope[i] * thin.process(y);
    }
    return out;
}

}  // namespace wavsynth
