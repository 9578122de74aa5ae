#pragma once
#include "clip.h"

namespace wavsynth {

// What lies beyond the ends of a clip: silence, or its own start again (a loop).
enum class Ends { Silent, Wrap };

// Per frame, the largest magnitude on either channel at the frame itself and on the
// curve a converter draws to its neighbours (4x oversampled): the level that can
// overload the output even when no sample does.
Mono truePeaks(const Clip& clip, Ends ends);

double truePeakDb(const Clip& clip, Ends ends);

}  // namespace wavsynth
