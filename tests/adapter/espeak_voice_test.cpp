// The espeak-ng voice on SDL's dummy audio driver: real synthesis, real-time playback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/adapter/espeak_voice_fixture.h"

namespace sc {
namespace {

TEST(EspeakRate, StepsAreEqualRatiosAroundTheNormalRate) {
    // The values fit 175 * 2^(rate/10), rounded: rate 5 gives 247.49, so 247, and rate -10 gives
    // 87.5, so 88. Rate 25 is held to the top rate of 10, hence 350 again.
    const std::pair<int, int> table[] = {{-10, 88}, {-5, 124}, {0, 175}, {1, 188}, {5, 247}, {10, 350}, {25, 350}};
    for (const auto& [rate, wpm] : table) EXPECT_EQ(espeakWordsPerMinute(rate), wpm) << rate;
}

TEST_F(EspeakVoiceTest, AsteroidAheadIsHeardWithItsWordsInTime) {
    engine->setFormat(22);
    listen(false);
    engine->speak("ASTEROID AHEAD!", SpeakAsync | SpeakPurge | SpeakMarkup);
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }));
    ASSERT_EQ(heard.size(), 4u);
    EXPECT_EQ(heard[0].kind, "start");
    // Kind, position and length are joined to compare them at once: ASTEROID is 8 bytes at 0, and
    // AHEAD is 5 at 9, without its exclamation mark.
    EXPECT_EQ(heard[1].kind + std::to_string(heard[1].position) + "," + std::to_string(heard[1].length), "word0,8");
    EXPECT_EQ(heard[2].kind + std::to_string(heard[2].position) + "," + std::to_string(heard[2].length), "word9,5");
    EXPECT_EQ(heard[3].kind, "end");
    // Timed to what is heard: espeak places the second word about half a second in.
    EXPECT_GT(heard[2].at - heard[0].at, 0.3);
    EXPECT_GT(heard[3].at - heard[0].at, 0.6);
    EXPECT_GT(peak, 3000) << "the audio is not silent";
    EXPECT_LT(voice->lastSynthesisSeconds(), 0.05);
}

TEST_F(EspeakVoiceTest, WordPositionsAreBytesOfTheTextAsPassedTagsIncluded) {
    engine->speak("<speak>h\xC3\xA9llo <emphasis>w\xC3\xB6rld</emphasis></speak>", SpeakAsync | SpeakMarkup);
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }));
    std::vector<std::pair<int, int>> words;
    for (const Heard& h : heard)
        if (h.kind == "word") words.emplace_back(h.position, h.length);
    // The speak tag takes 7 bytes, so the first word starts at 7 and, with its two-byte é, is 6
    // long. It ends at 13; a space and the 10-byte emphasis tag put the second at 24.
    EXPECT_EQ(words, (std::vector<std::pair<int, int>>{{7, 6}, {24, 6}}));
}

TEST_F(EspeakVoiceTest, PurgeEndsTheStreamAndNoFurtherWordsArrive) {
    engine->speak("ONE TWO THREE FOUR FIVE SIX SEVEN EIGHT NINE TEN", SpeakAsync | SpeakPurge | SpeakMarkup);
    ASSERT_TRUE(pumpUntil([&] { return count("word") >= 2; }));
    const std::size_t before = heard.size();
    // Blank text with the purge flag cuts off the count but is a stream of its own, so the wait is
    // for two ends: the old stream's and the blank's.
    engine->speak(" ", SpeakAsync | SpeakPurge | SpeakMarkup);
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 2; }));
    pumpUntil([] { return false; }, 1.0);
    std::vector<std::string> after;
    for (std::size_t i = before; i < heard.size(); ++i) after.push_back(heard[i].kind);
    EXPECT_EQ(after, (std::vector<std::string>{"end", "start", "end"}));
}

TEST_F(EspeakVoiceTest, LowerRatesSpeakLonger) {
    listen(false);
    std::size_t bytes[3];
    const int rates[3] = {-10, 0, 10};
    for (int i = 0; i < 3; ++i) {
        engine->setRate(rates[i]);
        bytes[i] = bytesFor("Asteroid ahead, shields low.");
    }
    // Rates -10, 0 and 10 stand for 88, 175 and 350 words a minute, about double each time; 1.4
    // leaves slack. Multiplying before dividing keeps integer arithmetic from turning 14/10 into
    // 1.
    EXPECT_GT(bytes[0], bytes[1] * 14 / 10);
    EXPECT_GT(bytes[1], bytes[2] * 14 / 10);
}

TEST_F(EspeakVoiceTest, EightKilohertzEightBitMonoReallyPlaysSo) {
    engine->setFormat(4);
    const EspeakVoice::DeviceFormat f = voice->deviceFormat();
    EXPECT_EQ(f.rate, 8000);
    EXPECT_EQ(f.bits, 8);
    EXPECT_EQ(f.channels, 1);
    EXPECT_TRUE(f.sdlDevice);
    listen(true);
    const std::size_t bytes = bytesFor("ASTEROID AHEAD!");
    // Playing time from first to last notification; 16-bit or stereo output would come to about
    // 16000 bytes a second, well outside the 15 percent allowed.
    const double seconds = heard.back().at - heard.front().at;
    // One byte per sample at 8000 samples a second.
    EXPECT_NEAR(static_cast<double>(bytes) / seconds, 8000, 1200);
    EXPECT_GT(peak, 3000);
    double sum = 0;
    for (std::uint8_t b : speech) sum += b;
    EXPECT_NEAR(sum / static_cast<double>(speech.size()), 128, 8) << "unsigned 8-bit, centred on 128";
}

// Muting must zero the samples, not drop them: the tap still counts bytes, which keeps the
// stream's timing.
TEST_F(EspeakVoiceTest, VolumeZeroIsSilentButStillTimed) {
    listen(false);
    engine->setVolume(0);
    EXPECT_EQ(engine->volume(), 0);
    const std::size_t bytes = bytesFor("ASTEROID AHEAD!");
    EXPECT_GT(bytes, 20000u);
    EXPECT_EQ(peak, 0);
}

TEST_F(EspeakVoiceTest, SpeakingWithoutTheAsynchronousFlagReturnsOnceHeard) {
    const double start = now();
    engine->speak("ASTEROID AHEAD!", 0);
    EXPECT_GT(now() - start, 0.6);
    // Nothing pumped the queue while speak blocked, so notifications waiting there are delivered
    // only now.
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }));
    EXPECT_EQ(heard.front().kind, "start");
}

TEST_F(EspeakVoiceTest, EveryInstalledVoiceHasAReadableDescription) {
    const std::vector<std::string> voices = engine->voices();
    EXPECT_GT(voices.size(), 100u);
    for (const std::string& v : voices) {
        EXPECT_FALSE(v.empty());
        EXPECT_EQ(v.find('_'), std::string::npos) << v;
    }
    const auto english = std::find(voices.begin(), voices.end(), "English (Great Britain)");
    ASSERT_NE(english, voices.end());
    const int index = static_cast<int>(english - voices.begin());
    engine->setVoice(index);
    ASSERT_TRUE(pumpUntil([&] { return count("voice") == 1; }));
    // The fixture stores the voice number in position.
    EXPECT_EQ(heard.back().position, index);
    // The list's size is one past the last valid index.
    EXPECT_THROW(engine->setVoice(static_cast<int>(voices.size())), std::runtime_error);
}

}  // namespace
}  // namespace sc
