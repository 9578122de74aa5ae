/*
 * Looks up a sine by phase in a table built on the first call, interpolating linearly between
 * neighbouring entries.
 */
#include "oscillators.h"

#include <array>

namespace wavsynth {

namespace {
constexpr int kTableSize = 4096;

// Holds one entry more than kTableSize, so reading t[i + 1] at the highest index, 4095, stays in
// bounds.
const std::array<float, kTableSize + 1>& sineTable() {
    static const auto table = [] {
        std::array<float, kTableSize + 1> t{};
        for (int i = 0; i <= kTableSize; ++i) t[i] = static_cast<float>(std::sin(6.283185307179586 * i / kTableSize));
        return t;
    }();
    return table;
}
}  // namespace

float fastSine(double cycles) {
    const auto& t = sineTable();
    const double p = (cycles - std::floor(cycles)) * kTableSize;
    const int i = static_cast<int>(p);
    if (i >= kTableSize) return t[0];  // tiny negative phases round up to a full cycle
    const float f = static_cast<float>(p - i);
    return t[i] + f * (t[i + 1] - t[i]);
}

}  // namespace wavsynth
