/*
 * Mixes a stereo send to mono and runs it through two channels, each with eight combs in parallel
 * followed by four allpasses in series. The right channel's delays are longer by a fixed spread,
 * and that alone makes the two outputs differ. All filter state lives in one Room created per
 * call, which both passes over the loop share.
 */
#include "reverb.h"

#include <array>
#include <vector>

namespace wavsynth {

namespace {
// Mutually prime delay lengths (samples at 44.1 kHz) keep the echo density smooth.
constexpr std::array<int, 8> kCombLengths = {1116, 1188, 1277, 1356, 1422, 1491, 1557, 1617};
constexpr std::array<int, 4> kAllpassLengths = {556, 441, 341, 225};
constexpr int kStereoSpread = 23;
// The combs build up level, so the input is scaled down first. With a feedback of 0.84 a steady
// input grows to 1 / 0.16 = 6.25 times in each comb, or 50 times over eight, and 50 * 0.015 is
// 0.75.
constexpr float kInputGain = 0.015f;
constexpr float kOutputGain = 3.0f;

class Comb {
public:
    explicit Comb(int length) : buf_(static_cast<std::size_t>(length), 0.0f) {}
    float process(float in, float feedback, float damp) {
        const float out = buf_[idx_];
        // A one-pole lowpass inside the feedback path, so highs fade faster than lows with each
        // trip round the buffer. The feedback must stay below 1 or the loop would not die away.
        store_ = out * (1.0f - damp) + store_ * damp;
        buf_[idx_] = in + store_ * feedback;
        if (++idx_ == buf_.size()) idx_ = 0;
        return out;
    }

private:
    std::vector<float> buf_;
    std::size_t idx_ = 0;
    float store_ = 0.0f;
};

class Allpass {
public:
    explicit Allpass(int length) : buf_(static_cast<std::size_t>(length), 0.0f) {}
    float process(float in) {
        const float b = buf_[idx_];
        // The slot is read before it is overwritten, so the delay equals the buffer length. A
        // single 1 comes out as -1 at once, then as 1, 0.5, 0.25 and so on, one buffer length
        // apart.
        buf_[idx_] = in + b * 0.5f;
        if (++idx_ == buf_.size()) idx_ = 0;
        return b - in;
    }

private:
    std::vector<float> buf_;
    std::size_t idx_ = 0;
};

class Channel {
public:
    explicit Channel(int spread) {
        for (int len : kCombLengths) combs_.emplace_back(len + spread);
        for (int len : kAllpassLengths) allpasses_.emplace_back(len + spread);
    }
    float process(float in, float feedback, float damp) {
        float sum = 0.0f;
        for (auto& c : combs_) sum += c.process(in, feedback, damp);
        for (auto& a : allpasses_) sum = a.process(sum);
        return sum;
    }

private:
    std::vector<Comb> combs_;
    std::vector<Allpass> allpasses_;
};

class Room {
public:
    explicit Room(const ReverbSettings& s)
        : left_(0), right_(kStereoSpread), feedback_(static_cast<float>(s.roomSize)),
          damp_(static_cast<float>(s.damping)) {}
    void process(float inL, float inR, float& outL, float& outR) {
        const float in = (inL + inR) * kInputGain;
        const float l = left_.process(in, feedback_, damp_);
        const float r = right_.process(in, feedback_, damp_);
        outL = l * kOutputGain;
        outR = r * kOutputGain;
    }

private:
    Channel left_, right_;
    float feedback_, damp_;
};
}  // namespace

void addLoopedReverb(const Mono& sendLeft, const Mono& sendRight, Mono& outLeft, Mono& outRight,
                     const ReverbSettings& settings, float wetGain) {
    const std::size_t n = sendLeft.size();
    // An empty loop must leave here, since the modulo by n below would divide by zero.
    if (n == 0) return;
    Room room(settings);
    const std::size_t delay = samplesFor(settings.preDelay) % n;
    for (int pass = 0; pass < 2; ++pass) {
        for (std::size_t i = 0; i < n; ++i) {
            float l = 0.0f, r = 0.0f;
            room.process(sendLeft[i], sendRight[i], l, r);
            if (pass == 1) {
                const std::size_t at = (i + delay) % n;
                outLeft[at] += wetGain * l;
                outRight[at] += wetGain * r;
            }
        }
    }
}

}  // namespace wavsynth
