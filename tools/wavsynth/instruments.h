#pragma once
#include "clip.h"
#include "rng.h"

namespace wavsynth {

// Every instrument renders one note into a mono buffer that includes its release;
// the arrangement pans and places it.
struct Voice {
    double hz;
    double gate;  // seconds the note is held
    float velocity;
};

// Orchestra

struct BrassTone {
    double brightness = 1.0;
    int unison = 3;
    double detuneCents = 6.0;
    double attack = 0.035;
    double release = 0.16;
    double vibratoCents = 9.0;
    double vibratoDelay = 0.3;
};
Mono brass(const Voice& v, const BrassTone& tone, Rng& rng);

struct StringTone {
    int unison = 5;
    double detuneCents = 9.0;
    double attack = 0.28;
    double release = 0.7;
    double cutoff = 4200.0;
    double vibratoCents = 10.0;
    double lowCut = 110.0;
};
Mono strings(const Voice& v, const StringTone& tone, Rng& rng);

Mono timpani(double hz, float velocity, Rng& rng, double seconds = 2.2);
Mono snareDrum(float velocity, Rng& rng);
Mono crashCymbal(float velocity, Rng& rng);
// A mallet roll on a suspended cymbal, growing over `seconds` and stopping dead.
Mono cymbalSwell(double seconds, Rng& rng);
Mono bassDrum(float velocity, Rng& rng);

// Small band

Mono uprightBass(const Voice& v, Rng& rng);
// `bendCents` scoops into the note from below, the way a reed player leans on it.
Mono clarinet(const Voice& v, double bendCents, Rng& rng);
Mono piano(const Voice& v, Rng& rng);
Mono brushTap(float velocity, Rng& rng);
Mono brushSweep(double seconds, float velocity, Rng& rng);
Mono rideCymbal(float velocity, Rng& rng);
Mono hiHatFoot(float velocity, Rng& rng);
Mono kickFeather(float velocity, Rng& rng);

}  // namespace wavsynth
