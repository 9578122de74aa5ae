#pragma once
#include <cmath>

namespace wavsynth {

// Sine of a phase given in cycles, from a table: several times cheaper than std::sin
// and far more accurate than 16-bit output needs.
float fastSine(double cycles);

// Rounds the corners that make naive saw and square waves alias.
inline double polyBlep(double t, double dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
        t = (t - 1.0) / dt;
        return t * t + t + t + 1.0;
    }
    return 0.0;
}

inline double blepSaw(double phase, double dt) { return 2.0 * phase - 1.0 - polyBlep(phase, dt); }

inline double blepPulse(double phase, double dt, double width = 0.5) {
    double v = phase < width ? 1.0 : -1.0;
    v += polyBlep(phase, dt);
    double shifted = phase + (1.0 - width);
    if (shifted >= 1.0) shifted -= 1.0;
    v -= polyBlep(shifted, dt);
    return v;
}

// Phase accumulator in cycles; `step` returns the increment it used so BLEP
// oscillators can read it back.
struct Phasor {
    double phase = 0.0;

    double step(double hz, double rate) {
        const double dt = hz / rate;
        phase += dt;
        phase -= std::floor(phase);
        return dt;
    }
};

// A fixed-frequency sine made by rotating a unit vector: one complex multiply per
// sample, exact enough over the few seconds a partial lasts.
class Rotator {
public:
    Rotator(double hz, double rate, double startCycles = 0.0)
        : c_(std::cos(6.283185307179586 * startCycles)), s_(std::sin(6.283185307179586 * startCycles)),
          wc_(std::cos(6.283185307179586 * hz / rate)), ws_(std::sin(6.283185307179586 * hz / rate)) {}

    double next() {
        const double nc = c_ * wc_ - s_ * ws_;
        s_ = c_ * ws_ + s_ * wc_;
        c_ = nc;
        return s_;
    }

private:
    double c_, s_, wc_, ws_;
};

inline double centsToRatio(double cents) { return std::exp2(cents / 1200.0); }
inline double midiToHz(double midi) { return 440.0 * std::exp2((midi - 69.0) / 12.0); }

}  // namespace wavsynth
