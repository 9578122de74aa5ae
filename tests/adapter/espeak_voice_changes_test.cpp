// Rate, voice, format and volume changed while the espeak-ng voice speaks: the text goes on
// from where it was, in one stream. Real synthesis and real-time playback, so the timing facts
// checked are coarse ones that hold on a loaded machine.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "tests/adapter/espeak_voice_fixture.h"

namespace sc {
namespace {

constexpr int flags = SpeakAsync | SpeakPurge | SpeakMarkup;
const std::string numbers = "1 2 3 4 5 6 7 8 9";
// The change comes inside the emphasis: the rest is said with the markup still in force.
const std::string markedNumbers = "<speak>1 2 <emphasis>3 4 5</emphasis> 6 7 8 9</speak>";
const std::vector<int> markedPositions = {7, 9, 21, 23, 25, 38, 40, 42, 44};

int indexOf(const std::vector<std::string>& all, const std::string& name) {
    return static_cast<int>(std::find(all.begin(), all.end(), name) - all.begin());
}

struct Change {
    const char* name;
    std::function<void(SpeechEngine&)> make;
    bool rendersAgain;  // false: the words go on without the word being spoken said twice
};

TEST_F(EspeakVoiceTest, AChangePartWayKeepsOneStreamAndTheWordsGoOnFromWhereTheyWere) {
    const std::vector<std::string> voices = engine->voices();
    const int american = indexOf(voices, "English (America)");
    ASSERT_LT(american, static_cast<int>(voices.size()));
    const Change changes[] = {
        {"same rate again", [](SpeechEngine& e) { e.setRate(0); }, false},
        {"volume", [](SpeechEngine& e) { e.setVolume(40); }, false},
        {"faster", [](SpeechEngine& e) { e.setRate(6); }, true},
        {"8 kHz 8-bit format", [](SpeechEngine& e) { e.setFormat(4); }, true},
        {"another voice", [american](SpeechEngine& e) { e.setVoice(american); }, true},
    };
    listen(false);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        engine->setRate(0);
        engine->setVolume(100);
        engine->setFormat(22);
        pumpUntil([] { return false; }, 0.2);
        heard.clear();
        engine->speak(markedNumbers, flags);
        ASSERT_TRUE(pumpUntil([&] { return count("word") == 3; }));
        const int before = heard.back().position;
        const std::size_t changedAt = heard.size();
        std::size_t bytesAtChange;
        {
            std::lock_guard hold(lock);
            bytesAtChange = speechBytes;
        }
        change.make(*engine);
        ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }));
        pumpUntil([] { return false; }, 0.3);  // nothing more arrives after the end

        EXPECT_EQ(count("start"), 1);
        EXPECT_EQ(heard.front().kind, "start");
        EXPECT_EQ(heard.back().kind, "end");
        const std::vector<int> all = wordPositions();
        EXPECT_TRUE(std::is_sorted(all.begin(), all.end()));
        EXPECT_EQ(std::set<int>(all.begin(), all.end()), std::set<int>(markedPositions.begin(), markedPositions.end()));
        // It goes on from the word it was at or, on a slow machine, a word later.
        const std::vector<int> after = wordPositions(changedAt);
        ASSERT_FALSE(after.empty());
        if (change.rendersAgain) {
            const auto at = std::find(markedPositions.begin(), markedPositions.end(), before);
            ASSERT_LT(at + 1, markedPositions.end());
            EXPECT_TRUE(after.front() == at[0] || after.front() == at[1]) << before << " then " << after.front();
            // Rendered again with the change: the word it was at is heard once more, from its start.
            EXPECT_EQ(all.size(), markedPositions.size() + 1);
        } else {
            EXPECT_EQ(all, markedPositions);
        }
        std::lock_guard hold(lock);
        EXPECT_GT(speechBytes - bytesAtChange, 8000u) << "the rest of the text is heard";
    }
}

TEST_F(EspeakVoiceTest, TheNewFormatIsWhatTheRestOfTheTextPlaysIn) {
    engine->speak(numbers, flags);
    ASSERT_TRUE(pumpUntil([&] { return count("word") == 2; }));
    engine->setFormat(4);
    listen(true);
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }));
    const EspeakVoice::DeviceFormat f = voice->deviceFormat();
    EXPECT_EQ(f.rate, 8000);
    EXPECT_EQ(f.bits, 8);
    EXPECT_GT(peak, 3000) << "unsigned 8-bit speech after the change";
    EXPECT_EQ(count("end"), 1);
}

TEST_F(EspeakVoiceTest, RaisingTheRatePartWayShortensTheText) {
    engine->setRate(-10);
    engine->speak(numbers, flags);
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }, 20));
    const double slow = heard.back().at - heard.front().at;

    heard.clear();
    engine->speak(numbers, flags);
    ASSERT_TRUE(pumpUntil([&] { return count("word") == 3; }));
    engine->setRate(10);
    ASSERT_TRUE(pumpUntil([&] { return count("end") == 1; }, 20));
    const double raised = heard.back().at - heard.front().at;
    // Two thirds of the text at four times the speed: about 0.45 of the slow time.
    EXPECT_LT(raised, slow * 0.75) << "slow " << slow << " s, raised " << raised << " s";
    EXPECT_GT(slow, 4.0);
}

TEST_F(EspeakVoiceTest, AVolumeChangeReachesTheSamplesBeingPlayedAtOnce) {
    listen(false);
    engine->setRate(-10);
    engine->speak(numbers, flags);
    ASSERT_TRUE(pumpUntil([&] { return count("word") == 2; }));
    auto loudest = [&](double from, double to, std::size_t& bytes) {
        std::lock_guard hold(lock);
        int most = 0;
        bytes = 0;
        for (const Block& b : blocks)
            if (b.at > from && b.at < to && b.speechBytes > 0) {
                most = std::max(most, b.peak);
                bytes += b.speechBytes;
            }
        return most;
    };
    const double quiet = now();
    engine->setVolume(0);
    pumpUntil([] { return false; }, 1.0);
    const double loud = now();
    engine->setVolume(100);
    pumpUntil([] { return false; }, 1.0);
    const double end = now();
    ASSERT_EQ(count("end"), 0) << "still speaking";

    constexpr double bound = 0.1;  // about four device blocks
    std::size_t quietBytes = 0, loudBytes = 0;
    EXPECT_EQ(loudest(quiet + bound, loud, quietBytes), 0);
    EXPECT_GT(loudest(loud + bound, end, loudBytes), 3000);
    EXPECT_GT(quietBytes, 20000u);
    EXPECT_GT(loudBytes, 20000u);
}

}  // namespace
}  // namespace sc
