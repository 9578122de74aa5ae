/*
 * Small filters that carry state from one sample to the next, so an object belongs to a single
 * channel of a single signal. Cutoffs can change mid-stream because setting them leaves that state
 * alone.
 */
#pragma once
#include <cmath>

namespace wavsynth {

class OnePoleLowpass {
public:
    // The share of the remaining gap closed per sample; it stays between 0 and 1 for a positive
    // cutoff, about 0.133 for 1000 Hz at 44100.
    void setCutoff(double hz, double rate) { a_ = 1.0 - std::exp(-6.283185307179586 * hz / rate); }
    float process(float x) {
        z_ += a_ * (x - z_);
        return static_cast<float>(z_);
    }

private:
    double a_ = 1.0;
    double z_ = 0.0;
};

class OnePoleHighpass {
public:
    void setCutoff(double hz, double rate) { lp_.setCutoff(hz, rate); }
    float process(float x) { return x - lp_.process(x); }

private:
    OnePoleLowpass lp_;
};

// Trapezoidal state-variable filter: stays stable while its cutoff is swept every few samples.
class Svf {
public:
    struct Out {
        float low, band, high;
    };

    void set(double hz, double q, double rate) {
        // The tangent runs off to infinity at half the rate, so the cutoff stops short of it.
        const double limited = std::fmin(hz, rate * 0.45);
        g_ = std::tan(3.141592653589793 * limited / rate);
        k_ = 1.0 / q;
        a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
    }

    Out process(float x) {
        const double v3 = x - ic2_;
        const double v1 = a1_ * ic1_ + g_ * a1_ * v3;
        const double v2 = ic2_ + g_ * v1;
        // Both integrators advance only after v1 and v2 are solved from their old values.
        ic1_ = 2.0 * v1 - ic1_;
        ic2_ = 2.0 * v2 - ic2_;
        const double high = x - k_ * v1 - v2;
        return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(high)};
    }

private:
    double g_ = 0.0, k_ = 1.0, a1_ = 1.0;
    double ic1_ = 0.0, ic2_ = 0.0;
};

// Fixed-coefficient second-order section (the usual cookbook shapes).
class Biquad {
public:
    static Biquad lowpass(double hz, double q, double rate);
    static Biquad highpass(double hz, double q, double rate);
    static Biquad bandpass(double hz, double q, double rate);  // 0 dB peak
    static Biquad peak(double hz, double q, double gainDb, double rate);

    float process(float x) {
        const double y = b0_ * x + z1_;
        // z1_ must be updated first, as it needs z2_ from the previous sample.
        z1_ = b1_ * x - a1_ * y + z2_;
        z2_ = b2_ * x - a2_ * y;
        return static_cast<float>(y);
    }

private:
    // These defaults pass the signal through unchanged.
    double b0_ = 1, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
    double z1_ = 0, z2_ = 0;
};

}  // namespace wavsynth
