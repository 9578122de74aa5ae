/*
 * Renders a mono pop and a mono motor whine first, then mixes both into each side with that side's
 * own noise and filters. One seeded generator feeds the pop, then the left side, then the right,
 * so changing the number of draws in one stage alters the noise in those after it. The finished
 * pair is levelled and faded together.
 */
#include <array>
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "mastering.h"
#include "oscillators.h"
#include "rng.h"
#include "sounds.h"

namespace wavsynth {

namespace {
// The motor's note climbs as it lights, then drops as the torpedo pulls away.
double motorHz(double t) {
    // The two branches meet at 0.4 s, where the climb ends at 480 + 520 = 1000 Hz and the fall
    // starts at 620 + 380 = 1000 Hz.
    if (t < 0.4) return 480.0 + 520.0 * smoothStep(t / 0.4);
    return 620.0 + 380.0 * std::exp(-(t - 0.4) / 0.5);
}

double whooshHz(double t) {
    // This curve joins too: 350 + 2300 and 650 + 2000 both give 2650 Hz at 0.35 s.
    if (t < 0.35) return 350.0 + 2300.0 * smoothStep(t / 0.35);
    return 650.0 + 2000.0 * std::exp(-(t - 0.35) / 0.45);
}
}  // namespace

Clip makeTorpedoLaunch() {
    const double seconds = 1.8;
    const std::size_t n = samplesFor(seconds);
    Rng rng(0x7042);

    Mono pop(n);
    {
        OnePoleLowpass dull;
        dull.setCutoff(1500.0, kRate);
        Phasor thump;
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            thump.step(50.0 + 60.0 * std::exp(-t / 0.03), kRate);
            pop[i] = static_cast<float>(dull.process(rng.bipolar()) * strike(t, 0.001, 0.03) * 1.5 +
                                        fastSine(thump.phase) * strike(t, 0.002, 0.08));
        }
    }
    Mono whine(n);
    {
        Phasor osc;
        OnePoleLowpass soft;
        soft.setCutoff(2800.0, kRate);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double dt = osc.step(motorHz(t), kRate);
            whine[i] = soft.process(static_cast<float>(blepSaw(osc.phase, dt)));
        }
    }

    std::array<Mono, 2> sides;
    // The filters are created inside this loop, so the right side doesn't inherit state left over
    // from the left.
    for (int side = 0; side < 2; ++side) {
        Mono& out = sides[static_cast<std::size_t>(side)];
        out.assign(n, 0.0f);
        // Two band filters in a row: a narrow band of rushing air rather than hiss.
        Svf whooshA, whooshB;
        Biquad roarFilter = Biquad::lowpass(520.0, 0.7, kRate);
        Biquad top = Biquad::lowpass(7000.0, 0.7, kRate);
        OnePoleLowpass flutterFilter;
        flutterFilter.setCutoff(35.0, kRate);
        for (std::size_t i = 0; i < n; ++i) {
            const double t = static_cast<double>(i) / kRate;
            const double burn = smoothStep(t / 0.05) * (t < 0.55 ? 1.0 : std::exp(-(t - 0.55) / 0.42));
            // Retuning only every eighth sample saves work on a slow sweep. Index 0 is included,
            // so both filters are tuned before they process anything.
            if (i % 8 == 0) {
                // The sides are tuned 4% below and above the curve: 1000 Hz becomes 960 on the
                // left and 1040 on the right.
                const double hz = whooshHz(t) * (side == 0 ? 0.96 : 1.04);
                whooshA.set(hz, 1.1, kRate);
                whooshB.set(hz, 1.1, kRate);
            }
            // Air and roar filter the same noise sample, while the flutter takes a draw of its
            // own.
            const float noise = rng.bipolar();
            const double air = whooshB.process(whooshA.process(noise).band).band;
            // Uneven burning makes the roar flutter.
            const double flutter = 0.7 + 3.0 * std::fabs(flutterFilter.process(rng.bipolar()));
            const double roar = roarFilter.process(noise) * flutter;
            const double s = 1.2 * pop[i] + burn * (2.2 * air + 1.8 * roar + 0.12 * whine[i]);
            out[i] = static_cast<float>(std::tanh(1.3 * top.process(static_cast<float>(s))));
        }
    }

    Clip clip{std::move(sides[0]), std::move(sides[1])};
    removeDc(clip);
    setPeak(clip, -1.0);
    fadeOut(clip, 0.2);
    return clip;
}

}  // namespace wavsynth
