// A clipboard's worth of text on the espeak-ng voice: it is rendered only a little ahead of what
// is heard, so the voice's memory stays flat however long the text, and the voice goes away at
// once in the middle of it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "tests/adapter/espeak_voice_fixture.h"

#if defined(__SANITIZE_ADDRESS__)
#define SC_UNDER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SC_UNDER_ASAN 1
#endif
#endif

namespace sc {
namespace {

// This process's resident memory now, in KiB.
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string key;
    long value = 0;
    while (status >> key) {
        if (key == "VmRSS:") {
            status >> value;
            return value;
        }
        status.ignore(1 << 16, '\n');
    }
    return -1;
}

TEST_F(EspeakVoiceTest, ALongTextKeepsMemoryFlatAndTheVoiceGoesAwayAtOnceMidText) {
#ifdef SC_UNDER_ASAN
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine and adds shadow memory, so "
                    "resident size would measure the sanitizer rather than the voice";
#endif
    // 48 kHz 16-bit stereo, 192 000 bytes a second: a voice that held its text's audio whole
    // would pass the limit below after a few seconds of synthesis.
    engine->setFormat(39);
    listen(false);
    std::string text;
    while (text.size() < 2'000'000) text += "The droid flies out and picks off the fighters one by one. ";
    pumpUntil([] { return false; }, 0.3);
    const long before = residentKiB();
    ASSERT_GT(before, 0);
    engine->speak(text, SpeakAsync | SpeakPurge | SpeakMarkup);
    long most = before;
    pumpUntil(
        [&] {
            most = std::max(most, residentKiB());
            return false;
        },
        4.0);
    ASSERT_EQ(count("end"), 0) << "still speaking";
    EXPECT_GT(count("word"), 5) << "the words are heard as they are spoken";
    {
        std::lock_guard hold(lock);
        EXPECT_GT(speechBytes, 2u * 192'000u) << "the text is heard, not only held";
    }
    // The text's own copy is 2 MB of this; a whole render would be hundreds.
    EXPECT_LT(most - before, 16 * 1024) << "resident memory grew from " << before << " KiB to " << most << " KiB";

    const double quitting = now();
    engine.reset();
    EXPECT_LT(now() - quitting, 1.0) << "seconds for the voice to go away mid-text";
}

}  // namespace
}  // namespace sc
