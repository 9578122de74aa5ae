/*
 * Works out the coefficients of four second-order filter responses up front, so the per-sample
 * loop only multiplies and adds. Each one is divided by a0 because Biquad::process assumes a
 * leading feedback coefficient of one.
 */
#include "filters.h"

namespace wavsynth {

namespace {
struct Shape {
    double cosw, alpha;
};

Shape shapeFor(double hz, double q, double rate) {
    // Holding hz to 0.45 of the rate keeps w below pi, so the sine stays positive and the poles
    // stay inside the unit circle for positive hz and q.
    const double w = 6.283185307179586 * std::fmin(hz, rate * 0.45) / rate;
    return {std::cos(w), std::sin(w) / (2.0 * q)};
}
}  // namespace

Biquad Biquad::lowpass(double hz, double q, double rate) {
    const auto [c, alpha] = shapeFor(hz, q, rate);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 - c) / 2.0 / a0;
    f.b1_ = (1.0 - c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

Biquad Biquad::highpass(double hz, double q, double rate) {
    const auto [c, alpha] = shapeFor(hz, q, rate);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = (1.0 + c) / 2.0 / a0;
    f.b1_ = -(1.0 + c) / a0;
    f.b2_ = f.b0_;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

Biquad Biquad::bandpass(double hz, double q, double rate) {
    const auto [c, alpha] = shapeFor(hz, q, rate);
    const double a0 = 1.0 + alpha;
    Biquad f;
    f.b0_ = alpha / a0;
    f.b1_ = 0.0;
    f.b2_ = -alpha / a0;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha) / a0;
    return f;
}

Biquad Biquad::peak(double hz, double q, double gainDb, double rate) {
    const auto [c, alpha] = shapeFor(hz, q, rate);
    // Half the gain in dB, because the centre gain comes out as a squared: 6 dB gives a = 1.41 and
    // a peak of about 2.
    const double a = std::pow(10.0, gainDb / 40.0);
    const double a0 = 1.0 + alpha / a;
    Biquad f;
    f.b0_ = (1.0 + alpha * a) / a0;
    f.b1_ = -2.0 * c / a0;
    f.b2_ = (1.0 - alpha * a) / a0;
    f.a1_ = -2.0 * c / a0;
    f.a2_ = (1.0 - alpha / a) / a0;
    return f;
}

}  // namespace wavsynth
