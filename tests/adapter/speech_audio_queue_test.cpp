// The queue between the synthesiser and the device: what goes in comes out in order, and what
// has been played does not stay in memory however long the text.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "speech/adapter/SpeechAudioQueue.h"

namespace sc {
namespace {

std::vector<std::uint8_t> counting(std::uint64_t from, std::size_t count) {
    std::vector<std::uint8_t> bytes(count);
    for (std::size_t i = 0; i < count; ++i) bytes[i] = static_cast<std::uint8_t>((from + i) * 7 % 251);
    return bytes;
}

TEST(SpeechAudioQueue, BytesArePlayedInTheOrderTheyCameWhateverTheSizes) {
    struct Step {
        std::size_t append, play;
    };
    const std::vector<Step> cases[] = {
        {{100, 40}, {0, 60}, {10, 10}},                        // emptied exactly, then used again
        {{70000, 69999}, {5, 3}, {100000, 100003}},            // past the point where played bytes move out
        {{1, 0}, {1, 0}, {1, 5}, {200000, 1000}, {0, 250000}},  // a play larger than what waits
    };
    for (const auto& steps : cases) {
        SpeechAudioQueue q;
        std::uint64_t in = 0, out = 0;
        for (const Step& s : steps) {
            const std::vector<std::uint8_t> bytes = counting(in, s.append);
            q.append(bytes.data(), bytes.size());
            in += s.append;
            const std::size_t n = std::min<std::size_t>(s.play, q.waiting());
            ASSERT_EQ(q.waiting(), in - out);
            const std::vector<std::uint8_t> expected = counting(out, n);
            ASSERT_EQ(std::vector<std::uint8_t>(q.front(), q.front() + n), expected) << "at byte " << out;
            q.played(s.play);
            out += n;
            EXPECT_EQ(q.playedTotal(), out);
        }
    }
}

TEST(SpeechAudioQueue, StorageStaysNearWhatWaitsWhileALongTextStreamsThrough) {
    SpeechAudioQueue q;
    const std::size_t ahead = 3 * 48000 * 4;  // three seconds of 48 kHz 16-bit stereo
    const std::vector<std::uint8_t> chunk(9600, 1);
    std::size_t most = 0;
    // An hour of audio at that rate, in the synthesiser's 50 ms chunks and the device's 20 ms blocks.
    for (std::uint64_t total = 0; total < 3600ull * 48000 * 4; total += chunk.size()) {
        q.append(chunk.data(), chunk.size());
        while (q.waiting() > ahead) q.played(3840);
        most = std::max(most, q.storage());
    }
    EXPECT_LT(most, 4 * ahead);
    q.clear();
    EXPECT_EQ(q.storage(), 0u);
    EXPECT_EQ(q.playedTotal(), 0u);
    EXPECT_EQ(q.waiting(), 0u);
}

}  // namespace
}  // namespace sc
