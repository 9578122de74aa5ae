#pragma once
#include <cstddef>
#include <vector>

namespace wavsynth {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;
constexpr double kTwoPi = 2.0 * kPi;

using Mono = std::vector<float>;

// A finished sound: one channel when `right` is empty, two otherwise.
struct Clip {
    Mono left;
    Mono right;

    bool stereo() const { return !right.empty(); }
    std::size_t frames() const { return left.size(); }
    double seconds() const { return static_cast<double>(left.size()) / kRate; }
};

inline std::size_t samplesFor(double seconds) { return static_cast<std::size_t>(seconds * kRate + 0.5); }

}  // namespace wavsynth
