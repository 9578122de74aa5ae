#pragma once
#include <cstdint>

#include "clip.h"
#include "reverb.h"

namespace wavsynth {

// A looping piece on a tempo grid. Notes are rendered one by one and placed here;
// anything that rings past the last bar wraps round into the first, which is what
// makes the file loop without a seam.
class Arrangement {
public:
    // Chosen tempos give a whole number of samples per beat, so the loop is an exact
    // number of bars.
    Arrangement(double bpm, int bars, int beatsPerBar = 4);

    // Fraction of a beat at which the off-beat eighth falls: 0.5 is straight time.
    void setSwing(double offbeat) { swing_ = offbeat; }

    double beats() const { return static_cast<double>(bars_ * beatsPerBar_); }
    std::size_t length() const { return length_; }
    double secondsPerBeat() const { return samplesPerBeat_ / kRate; }
    // Seconds a note written from `beat` for `length` beats lasts once swing is applied.
    double secondsOf(double beat, double length) const;

    // Adds `sound` starting at `beat` (shifted by `nudge` seconds), panned -1 (left) to
    // 1 (right); `send` is the share fed to the room.
    void place(const Mono& sound, double beat, float gain, float pan, float send, double nudge = 0.0);

    // Dry mix plus room, DC removed. The room is the only shared effect.
    Clip mixdown(const ReverbSettings& room, float wetGain) const;

private:
    double warp(double beat) const;
    void addWrapped(Mono& channel, const Mono& sound, std::int64_t start, float gain) const;

    int bars_;
    int beatsPerBar_;
    double samplesPerBeat_;
    std::size_t length_;
    double swing_ = 0.5;
    Mono dryL_, dryR_, sendL_, sendR_;
};

}  // namespace wavsynth
