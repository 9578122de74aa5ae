#pragma once
#include <array>

#include "clip.h"
#include "oscillators.h"
#include "rng.h"

namespace wavsynth {

// Clangy metal for cymbals: square waves at unrelated pitches whose harmonics crowd
// together into a dense, inharmonic shimmer once the lows are filtered away.
class MetalBank {
public:
    MetalBank(std::array<double, 6> freqs, Rng& rng) : freqs_(freqs) {
        for (auto& p : osc_) p.phase = rng.uniform();
    }

    double next() {
        double s = 0.0;
        for (std::size_t k = 0; k < osc_.size(); ++k) {
            const double dt = osc_[k].step(freqs_[k], kRate);
            s += blepPulse(osc_[k].phase, dt);
        }
        return s / 6.0;
    }

private:
    std::array<double, 6> freqs_;
    std::array<Phasor, 6> osc_{};
};

}  // namespace wavsynth
