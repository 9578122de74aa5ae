#pragma once
#include <cmath>
#include <cstddef>
#include <vector>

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

// Evaluates `curve(seconds)` every few samples and joins the points with straight
// lines: envelopes and vibrato move far slower than that, and this saves most of the
// exp and sine calls a voice would otherwise make per sample.
template <typename Curve>
std::vector<float> sampledCurve(std::size_t n, int rate, Curve curve) {
    constexpr std::size_t kStep = 16;
    std::vector<float> out(n);
    double prev = curve(0.0);
    for (std::size_t j = 0; j < n; j += kStep) {
        const double next = curve(static_cast<double>(j + kStep) / rate);
        for (std::size_t k = 0; k < kStep && j + k < n; ++k) {
            out[j + k] = static_cast<float>(prev + (next - prev) * static_cast<double>(k) / kStep);
        }
        prev = next;
    }
    return out;
}

}  // namespace wavsynth
