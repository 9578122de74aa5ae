/*
 * Mixes mono notes into a stereo loop held in four buffers of equal length, a dry pair and a pair
 * feeding the room. A placement turns its beat into a sample position through the swing curve,
 * then adds the sound round the ring. The mixdown works on copies, and swing affects only notes
 * placed after it is set.
 */
#include "arrangement.h"

#include <cmath>

#include "filters.h"

namespace wavsynth {

Arrangement::Arrangement(double bpm, int bars, int beatsPerBar)
    : bars_(bars), beatsPerBar_(beatsPerBar), samplesPerBeat_(kRate * 60.0 / bpm),
      length_(static_cast<std::size_t>(std::llround(samplesPerBeat_ * bars * beatsPerBar))),
      dryL_(length_, 0.0f), dryR_(length_, 0.0f), sendL_(length_, 0.0f), sendR_(length_, 0.0f) {}

double Arrangement::warp(double beat) const {
    const double whole = std::floor(beat);
    const double frac = beat - whole;
    // Stretches each half of the beat linearly so its middle lands on the swing fraction: at 0.6,
    // beat 2.5 moves to 2.6 and 2.75 to 2.8, while whole beats stay put.
    const double shifted = frac < 0.5 ? frac * 2.0 * swing_ : swing_ + (frac - 0.5) * 2.0 * (1.0 - swing_);
    return whole + shifted;
}

double Arrangement::secondsOf(double beat, double length) const {
    return (warp(beat + length) - warp(beat)) * secondsPerBeat();
}

void Arrangement::addWrapped(Mono& channel, const Mono& sound, std::int64_t start, float gain) const {
    const auto n = static_cast<std::int64_t>(length_);
    // % keeps the sign of a negative start, hence the second reduction: with n = 100, -3 becomes
    // 97.
    std::int64_t at = ((start % n) + n) % n;
    for (float s : sound) {
        channel[static_cast<std::size_t>(at)] += gain * s;
        if (++at == n) at = 0;
    }
}

void Arrangement::place(const Mono& sound, double beat, float gain, float pan, float send, double nudge) {
    // Equal-power pan, scaled so the centre gives 1 on both sides; hard left gives about 1.41 and
    // 0.
    const double angle = (static_cast<double>(pan) + 1.0) * kPi / 4.0;
    const auto gl = static_cast<float>(std::cos(angle) * std::sqrt(2.0));
    const auto gr = static_cast<float>(std::sin(angle) * std::sqrt(2.0));
    const auto start = static_cast<std::int64_t>(std::llround(warp(beat) * samplesPerBeat_ + nudge * kRate));
    addWrapped(dryL_, sound, start, gain * gl);
    addWrapped(dryR_, sound, start, gain * gr);
    if (send > 0.0f) {
        addWrapped(sendL_, sound, start, gain * gl * send);
        addWrapped(sendR_, sound, start, gain * gr * send);
    }
}

Clip Arrangement::mixdown(const ReverbSettings& room, float wetGain) const {
    Clip out{dryL_, dryR_};
    addLoopedReverb(sendL_, sendR_, out.left, out.right, room, wetGain);
    // Twice round the loop so the filter has settled when the kept pass starts.
    for (Mono* ch : {&out.left, &out.right}) {
        OnePoleHighpass dc;
        dc.setCutoff(18.0, kRate);
        for (float s : *ch) dc.process(s);
        for (float& s : *ch) s = dc.process(s);
    }
    return out;
}

}  // namespace wavsynth
