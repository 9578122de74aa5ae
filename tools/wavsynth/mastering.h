#pragma once
#include "clip.h"

namespace wavsynth {

struct Meter {
    double peakDb;
    double rmsDb;
};

Meter measure(const Clip& clip);

// Scales so the highest sample sits at `peakDb`.
void setPeak(Clip& clip, double peakDb);

// Brings a looping piece up to `rmsDb`: a gentle compressor evens its sections out,
// then a look-ahead limiter holds its true peaks under `ceilingDb`. Both work round the
// loop, so the seam stays as clean as the mix was.
void masterLoop(Clip& clip, double rmsDb, double ceilingDb);

// Highpass well below anything audible: takes out the offset that pulse waves and
// integrated noise leave behind.
void removeDc(Clip& clip);

void fadeOut(Clip& clip, double seconds);

// Mono clip from one voice, or stereo from two.
Clip monoClip(Mono samples);

}  // namespace wavsynth
