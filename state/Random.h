#pragma once
// The one uniform generator, seeded once at start-up.
#include <cstdint>
#include <random>

#include "state/Machine.h"

namespace sc {

class SeededRandom : public RandomSource {
public:
    explicit SeededRandom(std::uint64_t seed) : engine_(seed) {}
    double next() override { return static_cast<double>(engine_() >> 11) * 0x1.0p-53; }

private:
    std::mt19937_64 engine_;
};

}  // namespace sc
