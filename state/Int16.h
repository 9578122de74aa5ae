#pragma once
// 16-bit game counters: a change that would leave the range leaves the value as it was.
#include <cstdint>
#include <limits>

namespace sc {

inline bool add16(std::int16_t& v, long long delta) {
    long long r = static_cast<long long>(v) + delta;
    if (r < std::numeric_limits<std::int16_t>::min() || r > std::numeric_limits<std::int16_t>::max()) return false;
    v = static_cast<std::int16_t>(r);
    return true;
}

inline std::int16_t clamp16(long long v) {
    if (v < std::numeric_limits<std::int16_t>::min()) return std::numeric_limits<std::int16_t>::min();
    if (v > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
    return static_cast<std::int16_t>(v);
}

}  // namespace sc
