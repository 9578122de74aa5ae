#pragma once
#include <cmath>

namespace wavsynth {

// Attack-decay-sustain-release shape as a function of time, so a voice can ask for any
// sample without keeping state. `gate` is when the key lets go; the release starts
// from wherever the shape was then, so a short note never jumps.
struct Adsr {
    double attack = 0.01;
    double decay = 0.1;   // time constant towards the sustain level
    double sustain = 0.8;
    double release = 0.1;  // time to reach silence after the gate

    double held(double t) const {
        if (t < attack) {
            const double x = t / attack;
            return x * x * (3.0 - 2.0 * x);
        }
        return sustain + (1.0 - sustain) * std::exp(-(t - attack) / decay);
    }

    double at(double t, double gate) const {
        if (t < 0.0) return 0.0;
        if (t < gate) return held(t);
        const double x = (t - gate) / release;
        if (x >= 1.0) return 0.0;
        const double fall = 1.0 - x;
        return held(gate) * fall * fall;
    }

    double length(double gate) const { return gate + release; }
};

// Rise then exponential fall, the shape of anything struck.
inline double strike(double t, double attack, double tau) {
    if (t < 0.0) return 0.0;
    if (t < attack) return t / attack;
    return std::exp(-(t - attack) / tau);
}

inline double smoothStep(double x) {
    if (x <= 0.0) return 0.0;
    if (x >= 1.0) return 1.0;
    return x * x * (3.0 - 2.0 * x);
}

}  // namespace wavsynth
