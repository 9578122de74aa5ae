/*
 * Checks that the game's sounds drop in level from the request for a phrase until the voice
 * reports its end, and stay alone when no voice or no sound device is there. A case posts a
 * phrase, runs the loop so that the announcer takes it, and then plays the engine's part by firing
 * the stream events by hand. The fake sound device logs what it was told, and the log is read as
 * the evidence.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/Announcer.h"
#include "speech/AnnouncerDucking.h"
#include "tests/core/speech_fixture.h"

namespace sc {
namespace {

using AnnouncerDucking = SpeechFixture;

// What the sound device was told about the level of the whole mix, in order.
std::vector<std::string> mixChanges(const fakes::RecordingSound& sound) {
    std::vector<std::string> changes;
    // Searching from position 0 backwards accepts an entry just when it begins with "mix ", so
    // plays and other log lines drop out.
    for (const std::string& entry : sound.log)
        if (entry.rfind("mix ", 0) == 0) changes.push_back(entry);
    return changes;
}

TEST_F(AnnouncerDucking, TheGameSoundsStepBackWhileTheVoiceIsOnTheAirAndOnlyThen) {
    Game& g = start();
    EXPECT_TRUE(mixChanges(m.sound).empty()) << "nothing is lowered at start";
    announce(g, "Asteroid ahead!");
    tick();
    EXPECT_EQ(m.sound.mixAttenuation, announcerDucking) << "lowered as soon as the phrase is asked for";
    m.speech.events.streamStart();  // the voice is heard: already lowered, not told again
    m.speech.events.streamEnd();
    EXPECT_EQ(m.sound.mixAttenuation, 0);
    m.speech.events.streamEnd();  // a second end changes nothing
    announce(g, "Gun control damaged");
    tick();
    m.speech.events.streamEnd();
    // Two phrases give exactly four entries; a repeat at streamStart or at the second streamEnd
    // would show here as a fifth.
    EXPECT_EQ(mixChanges(m.sound), (std::vector<std::string>{"mix -600", "mix 0", "mix -600", "mix 0"}));
    EXPECT_EQ(tts().speaking, false);
}

TEST(AnnouncerDuckingWithoutAVoice, NothingIsLoweredWhenTheVoiceCannotSpeak) {
    struct Case {
        const char* why;
        bool installed, failSpeak;
    };
    for (const Case& c : {Case{"no synthesiser", false, false}, Case{"the request fails", true, true}}) {
        fakes::FakeMachine machine;
        machine.speech.installed = c.installed;
        machine.speech.failSpeak = c.failSpeak;
        Game& g = machine.start();
        announce(g, "Asteroid ahead!");
        // The phrase has to be taken by a tick first, or the empty log would prove nothing.
        machine.loop.runFor(1);
        EXPECT_TRUE(mixChanges(machine.sound).empty()) << c.why;
        EXPECT_FALSE(g.speechWindow.speaking) << c.why;
    }
}

TEST_F(AnnouncerDucking, WithoutASoundDeviceTheVoiceStillSpeaks) {
    m.sound.deviceAvailable = false;
    Game& g = start();
    announce(g, "Asteroid ahead!");
    tick();
    EXPECT_EQ(spokenTexts(), std::vector<std::string>{"ASTEROID AHEAD!"});
    EXPECT_TRUE(mixChanges(m.sound).empty());
}

}  // namespace
}  // namespace sc
