/*
 * Drives the speech window against a fake machine and compares two ends: the controls the player
 * would see, read through tts(), and the state the fake voice engine was left in, read through
 * m.speech. Whatever a test puts into m.speech before start() is what loading finds. After start()
 * the tests call the window's handlers directly, or raise engine events such as streamEnd and
 * voiceChange, to play the part of the player and the engine. The last tests write real files into
 * the run directory and hand their paths to the window.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <fstream>

#include "speech/SpeechWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/TextFile.h"
#include "tests/core/speech_fixture.h"

namespace sc {
namespace {

using SpeechWindow = SpeechFixture;

TEST_F(SpeechWindow, LoadingFillsTheListsAndAppliesTheDefaultFormat) {
    // Both values are set before start() because loading is what reads them. The rate is reset and
    // the volume is kept, so the two sliders are told apart.
    m.speech.currentRate = 3;
    m.speech.currentVolume = 80;
    Game& g = start();
    EXPECT_EQ(tts().voiceChoice.items, m.speech.voiceList);
    EXPECT_EQ(tts().voiceChoice.Text, "Fake Voice One") << "the voice in use shows at load";
    EXPECT_EQ(tts().rateSlider.Value, 0) << "start-up puts a rate outside -2..2 back to 0";
    EXPECT_EQ(tts().volumeSlider.Value, 80);
    ASSERT_EQ(tts().formatChoice.items.size(), 36u);
    const std::pair<int, const char*> names[] = {{0, "SAFT8kHz8BitMono"},   {1, "SAFT8kHz8BitStereo"},
                                                 {2, "SAFT8kHz16BitMono"},  {3, "SAFT8kHz16BitStereo"},
                                                 {4, "SAFT11kHz8BitMono"},  {18, "SAFT22kHz16BitMono"},
                                                 {29, "SAFT44kHz8BitStereo"}, {35, "SAFT48kHz16BitStereo"}};
    // The sampled rows fit groups of four per sample rate, ordered 8 bit mono, 8 bit stereo, 16
    // bit mono, 16 bit stereo. Entry 29 is 7 * 4 + 1, the stereo 8 bit entry of the eighth group.
    for (const auto& [index, name] : names) {
        EXPECT_EQ(tts().formatChoice.items[static_cast<std::size_t>(index)], name);
        // The engine's format number is the list position plus 4, so the default at position 18
        // must reach the engine as 22, as checked below.
        EXPECT_EQ(tts().formatChoice.itemData[static_cast<std::size_t>(index)], index + 4) << name;
    }
    EXPECT_EQ(tts().formatChoice.Text, "SAFT22kHz16BitMono");
    EXPECT_EQ(m.speech.format, 22);
    EXPECT_EQ(tts().outputChoice.items, m.speech.outputs);
    EXPECT_EQ(tts().outputChoice.ListIndex, 0);
    EXPECT_EQ(g.globals.speakFlags, 11);
    EXPECT_EQ(tts().Height, 5460);
    EXPECT_EQ(tts().Width, 8220);
    EXPECT_FALSE(tts().Visible);
    EXPECT_TRUE(tts().speakButtonEnabled);
    EXPECT_FALSE(tts().stopButtonEnabled);
}

TEST_F(SpeechWindow, MachineWithoutOutputsShowsTheDisabledPlaceholder) {
    m.speech.outputs.clear();
    start();
    EXPECT_EQ(tts().outputChoice.items, std::vector<std::string>{"No audio ouput object available"});
    EXPECT_FALSE(tts().outputChoice.Enabled);
    // The placeholder is selected although the box is disabled, so index 0 alone does not prove
    // that an output exists.
    EXPECT_EQ(tts().outputChoice.ListIndex, 0);
}

TEST_F(SpeechWindow, ChoicesReachTheVoiceAtOnce) {
    Game& g = start();
    voiceChosen(g, 1);
    EXPECT_EQ(m.speech.voice, 1);
    EXPECT_EQ(tts().voiceChoice.Text, "Fake Voice Two");
    selectVoiceByName(g, "Fake Voice One");
    EXPECT_EQ(m.speech.voice, 0);
    selectVoiceByName(g, "Nobody");
    EXPECT_EQ(tts().voiceChoice.ListIndex, 0) << "an unknown name changes nothing";
    // Position 0 carries format number 0 + 4.
    formatChosen(g, 0);
    EXPECT_EQ(m.speech.format, 4);
    // The engine's format is spoiled behind the window's back. Without this the 4 from the
    // previous choice would still be there and the next check would prove nothing.
    m.speech.format = 0;
    audioOutputChosen(g, 0);
    EXPECT_EQ(m.speech.format, 4) << "choosing an output applies the format again";

    announce(g, "Asteroid ahead!");
    tick();
    // An assertion that stops the test, because the rate check below means something only while
    // speech is under way.
    ASSERT_TRUE(tts().speaking);
    setRateSlider(g, -10);
    EXPECT_EQ(m.speech.currentRate, -10) << "the rate changes while the voice speaks";
    // The slider stops at 10, yet -10 was accepted above, so the narrower -2..2 rule belongs to
    // start-up and not to the slider.
    setRateSlider(g, 25);
    EXPECT_EQ(tts().rateSlider.Value, 10);
    setVolumeSlider(g, 40);
    EXPECT_EQ(m.speech.currentVolume, 40);
}

// The voice box starts on the voice the engine speaks with, without choosing it again; the
// settings file's voice, read after, wins; and an engine that cannot tell leaves the box empty.
TEST_F(SpeechWindow, TheVoiceBoxStartsOnTheVoiceInUse) {
    const struct {
        const char* what;
        int inUse;
        std::string savedVoice;  // line 11 of the settings file
        int shown;               // the entry selected once the game has started, -1 for none
    } cases[] = {
        {"the second voice in use", 1, "", 1},
        {"the first voice in use", 0, "", 0},
        {"an engine that cannot tell", -1, "", -1},
        {"a position past the list", 2, "", -1},
        {"the saved voice wins", 0, "Fake Voice Two", 1},
        {"an unknown saved voice keeps the one in use", 1, "Nobody", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own machine, since the choice under test is made during start-up.
        // The fixture's m is not used here.
        fakes::FakeMachine machine;
        machine.speech.voice = c.inUse;
        if (!c.savedVoice.empty())
            machine.writeFile("ShipSettings.txt", "TRUE\r\nFALSE\r\nTRUE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n" +
                                                      c.savedVoice + "\r\n");
        const ComboBox& box = machine.start().speechWindow.voiceChoice;
        EXPECT_EQ(box.ListIndex, c.shown);
        EXPECT_EQ(box.Text, c.shown >= 0 ? machine.speech.voiceList[static_cast<std::size_t>(c.shown)] : "");
        // Checked only without a saved voice, because a saved one is meant to change the engine's
        // voice.
        if (c.savedVoice.empty()) EXPECT_EQ(machine.speech.voice, c.inUse) << "showing the voice does not set it";
    }
}

TEST_F(SpeechWindow, VoiceChangeNotificationSelectsTheMatchingEntry) {
    m.speech.voiceList = {"Alpha", "Beta", "Beta"};
    start();
    // The event carries an engine position, but the box is matched by description. Position 2 is
    // the second "Beta", and the search stops at entry 1.
    m.speech.events.voiceChange(2);
    EXPECT_EQ(tts().voiceChoice.ListIndex, 1) << "the first entry with that description";
    // Position 7 lies past the three voices, so there is no description to match and the selection
    // is cleared.
    m.speech.events.voiceChange(7);
    EXPECT_EQ(tts().voiceChoice.ListIndex, -1);
}

TEST_F(SpeechWindow, ShowPausesAndTheTwoClosesDiffer) {
    Game& g = start();
    showSpeechWindow(g);
    EXPECT_TRUE(tts().Visible);
    EXPECT_TRUE(g.globals.paused);
    closeMenu(g);
    EXPECT_FALSE(tts().Visible);
    EXPECT_TRUE(g.globals.paused) << "\"&Close\" leaves the game paused";
    // The game is still paused from the first showing, so the resume checked below can only come
    // from closeButton.
    showSpeechWindow(g);
    closeButton(g);
    EXPECT_FALSE(tts().Visible);
    EXPECT_FALSE(g.globals.paused) << "\"CLOSE\" resumes it";
}

TEST_F(SpeechWindow, ButtonsPutTheirTextIntoTheBoxAndSpeakIt) {
    Game& g = start();
    testButton(g);
    // Ends the first speech before the next button is pressed, since a voice still speaking could
    // hold that button back.
    m.speech.events.streamEnd();
    m.clipboard.text = "from the clipboard";
    playClipboardButton(g);
    tts().spokenText = "typed";
    m.speech.events.streamEnd();
    // Set again after the stream has ended, so the result does not depend on what the end of
    // speech does to the box.
    tts().spokenText = "typed";
    speakButton(g);
    EXPECT_EQ(spokenTexts(), (std::vector<std::string>{"This is a test of the Speech Recognition System.",
                                                       "from the clipboard", "typed"}));
    aboutMenu(g);
    EXPECT_EQ(m.dialogs.messages.size(), 1u);
}

TEST_F(SpeechWindow, OpenTextFileAsksForAFileOnlyWhileIdle) {
    Game& g = start();
    openTextFileMenu(g);
    EXPECT_EQ(m.dialogs.openRequests, std::vector<std::string>{"Open a Text File"});
    testButton(g);
    openTextFileMenu(g);
    EXPECT_EQ(m.dialogs.openRequests.size(), 1u) << "disabled while the voice speaks";
}

TEST_F(SpeechWindow, ChosenTextFileIsPlacedInTheBoxNotSpoken) {
    Game& g = start();
    // A lone E9 followed by a space is not valid UTF-8, so the second text is converted byte by
    // byte: E9 becomes C3 A9, 80 becomes E2 82 AC and 96 becomes E2 80 93. The third needs the
    // explicit length 8, because a plain literal would end at its NUL.
    struct Case {
        const char* why;
        std::string bytes, text;
    } cases[] = {
        {"UTF-8 is kept", "caf\xC3\xA9 ahead\r\n", "caf\xC3\xA9 ahead\r\n"},
        {"anything else is Windows-1252", "caf\xE9 \x80 \x96", "caf\xC3\xA9 \xE2\x82\xAC \xE2\x80\x93"},
        {"NUL bytes are dropped", std::string("bin\0ary\x01", 8), "binary\x01"},
    };
    for (const Case& c : cases) {
        m.writeFile("chosen.txt", c.bytes);
        textFileChosen(g, m.runDir + "/chosen.txt");
        EXPECT_EQ(tts().spokenText, c.text) << c.why;
    }
    EXPECT_TRUE(m.speech.spoken.empty());

    // Unreadable choices change nothing.
    tts().spokenText = "kept";
    // Opening a pipe that has no writer normally blocks, so a handler that simply opened it would
    // hang the test here instead of failing it.
    ASSERT_EQ(::mkfifo((m.runDir + "/pipe").c_str(), 0644), 0);
    ASSERT_EQ(::mkdir((m.runDir + "/folder").c_str(), 0755), 0);
    for (const char* name : {"vanished.txt", "pipe", "folder"}) {
        textFileChosen(g, m.runDir + "/" + name);
        EXPECT_EQ(tts().spokenText, "kept") << name;
    }
}

TEST_F(SpeechWindow, HugeTextFileIsCutQuickly) {
    Game& g = start();
    const std::string path = m.runDir + "/huge.txt";
    {
        // The inner scope closes the stream, so its bytes are on file before truncate changes the
        // length.
        std::ofstream f(path, std::ios::binary);
        // The two-byte character straddles the limit: its first byte is the last one inside and
        // its second is the first one outside.
        f << std::string(textFileLimit - 1, 'a') << "\xC3\xA9" << "tail";
    }
    // Here truncate lengthens the file to 100 MiB with zero bytes. The time limit below then shows
    // that the work depends on the cut and not on the file's size.
    ASSERT_EQ(::truncate(path.c_str(), 100L * 1024 * 1024), 0);
    const auto before = std::chrono::steady_clock::now();
    textFileChosen(g, path);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - before).count();
    EXPECT_LT(seconds, 1.0);
    // The cut splits the last character: it is left out rather than read as another code page.
    EXPECT_EQ(tts().spokenText, std::string(textFileLimit - 1, 'a'));
}

}  // namespace
}  // namespace sc
