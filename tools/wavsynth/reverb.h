#pragma once
#include "clip.h"

namespace wavsynth {

struct ReverbSettings {
    double roomSize = 0.84;  // comb feedback: higher is a longer tail
    double damping = 0.25;   // high-frequency loss per pass
    double preDelay = 0.02;  // seconds
};

// Reverberates a looping send (both channels the loop's length) and adds the result,
// scaled by `wetGain`, into outLeft/outRight. The loop is fed through twice and only the
// second pass is kept, so the tail of the end rings on into the start.
void addLoopedReverb(const Mono& sendLeft, const Mono& sendRight, Mono& outLeft, Mono& outRight,
                     const ReverbSettings& settings, float wetGain);

}  // namespace wavsynth
