/*
 * Produces a repeatable random stream from a 64-bit state and a scrambled 32-bit output. The
 * helpers spend one draw each from that stream, so adding or removing a call shifts every later
 * value.
 */
#pragma once
#include <cstdint>

namespace wavsynth {

// PCG32 with a caller-chosen seed: every build writes byte-identical files.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(0), inc_((seed << 1u) | 1u) {
        next();
        state_ += seed * 0x9E3779B97F4A7C15ULL;
        next();
    }

    std::uint32_t next() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + inc_;
        const auto shifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        // The mask turns a left shift of 32, undefined for a 32-bit value, into 0 when rot is 0.
        return (shifted >> rot) | (shifted << ((32u - rot) & 31u));
    }

    // [0, 1)
    double uniform() { return next() * (1.0 / 4294967296.0); }
    double uniform(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    // [-1, 1)
    float bipolar() { return static_cast<float>(uniform() * 2.0 - 1.0); }
    int below(int n) { return static_cast<int>(uniform() * n); }
    bool chance(double p) { return uniform() < p; }

private:
    std::uint64_t state_;
    std::uint64_t inc_;
};

}  // namespace wavsynth
