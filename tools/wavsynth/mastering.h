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

// Scales towards `rmsDb`, then bends any sample above the knee smoothly so nothing
// passes `ceilingDb`. The curve looks at one sample at a time, so a looping file stays
// seamless.
void setLoudness(Clip& clip, double rmsDb, double ceilingDb);

// Highpass well below anything audible: takes out the offset that pulse waves and
// integrated noise leave behind.
void removeDc(Clip& clip);

void fadeOut(Clip& clip, double seconds);

// Mono clip from one voice, or stereo from two.
Clip monoClip(Mono samples);

}  // namespace wavsynth
