/*
 * Starts the game on a fake machine, unloads the cockpit or the speech window, and compares the
 * VIC.INI left in the run folder with an expected text. Most expectations come from firstShutdown,
 * the complete file a save gives when no old file exists and no setting was changed. The order
 * inside a test matters: an old file or an obstacle must be in place before the unload, because
 * the unload reads the old file, composes the new one and renames it into place. The table of line
 * rules calls composeVicIni directly and needs no machine.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>

#include "game/Startup.h"
#include "speech/RecognitionWindow.h"
#include "speech/SpeechWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/VicIni.h"
#include "tests/core/speech_fixture.h"

namespace sc {
namespace {

// The voice in use at start (the machine's first) is the one selected.
const std::string firstShutdown =
    "VOICECB= 0\r\n"
    "FORMATCB= 18\r\n"
    "AUDIOOUTPUTCB= 0\r\n"
    "CHKCONFIRM= 0\r\n"
    "RATESLDR= 0\r\n"
    "VOLUMESLDR= 100\r\n"
    "CHKCLIPBOARD= 1\r\n"
    "EXECUTING=Executing\r\n"
    "SAYTEXT=Say Text\r\n"
    "SAYAGAIN=Please say again\r\n"
    "DIDYOUSAY=Did You Say\r\n"
    "CLEARIT= 1\r\n"
    "EXECAnnounce= 0\r\n"
    "NOTFOUND= 0\r\n"
    "TTSLEFT= 3570\r\n"
    "TTSTOP= 3030\r\n";

// The engine can be attached only after start(), since the Game it is stored in comes from that
// call. The game gets a plain pointer to a member of the fixture, so the fixture keeps ownership
// and the log can still be read after the unload.
struct VicIni : SpeechFixture {
    fakes::FakeRecognition recognition;
    Game& startWithRecogniser() {
        Game& g = start();
        g.speechWindow.recognitionWindow.engine = &recognition;
        return g;
    }
};

TEST_F(VicIni, FirstShutdownWritesTheSixteenLinesInOrder) {
    Game& g = startWithRecogniser();
    // Unloading the cockpit also unloads the speech window and so triggers the save. Other tests
    // call unloadSpeechWindow to reach the save alone.
    unloadCockpit(g);
    EXPECT_EQ(m.readFile("VIC.INI"), firstShutdown);
    EXPECT_TRUE(m.dialogs.messages.empty());
    EXPECT_EQ(::access((m.runDir + "/ALLTMP").c_str(), F_OK), -1) << "the temporary file is renamed away";
}

TEST_F(VicIni, SecondShutdownRewritesLinesInPlaceAndUpperCasesTheRest) {
    std::string old = firstShutdown;
    // The unknown line goes in the middle, in front of RATESLDR. At the end of the file it could
    // not show whether foreign lines keep their place.
    old.insert(old.find("RATESLDR"), "x=1\r\n");
    m.writeFile("VIC.INI", old);
    Game& g = startWithRecogniser();
    voiceChosen(g, 1);
    setRateSlider(g, -2);
    unloadCockpit(g);
    std::string expected = firstShutdown;
    // The counts 10 and 11 are the lengths of "VOICECB= 0" and "RATESLDR= 0", so the line ends
    // stay untouched. A value that is not negative has a leading blank and a minus sign takes the
    // blank's place: 0 is written as "= 0" and -2 as "=-2".
    expected.replace(expected.find("VOICECB= 0"), 10, "VOICECB= 1");
    expected.replace(expected.find("RATESLDR= 0"), 11, "X=1\r\nRATESLDR=-2");
    EXPECT_EQ(m.readFile("VIC.INI"), expected);
}

// An old file as another editor may have saved it: each key found in its own line and rewritten in place.
TEST(VicIniOldFile, AnyLineEndsAndAUtf8MarkKeepEveryLineInPlace) {
    auto ending = [](std::initializer_list<const char*> ends) {
        std::string s;
        for (std::size_t pos = 0, n = 0; pos < firstShutdown.size(); ++n) {
            // The search cannot fail, because firstShutdown ends in CR LF and pos stands at the
            // start of a line. After the last line pos equals the size and the loop ends.
            const std::size_t crlf = firstShutdown.find("\r\n", pos);
            s += firstShutdown.substr(pos, crlf - pos) + std::data(ends)[n % ends.size()];
            pos = crlf + 2;
        }
        return s;
    };
    const struct Case {
        const char* what;
        std::string old;
    } cases[] = {
        {"CR LF", ending({"\r\n"})},
        {"LF", ending({"\n"})},
        {"CR only", ending({"\r"})},
        {"CR LF, LF and CR mixed", ending({"\r\n", "\n", "\r"})},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + ending({"\r\n"})},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine machine;
        machine.writeFile("VIC.INI", c.old);
        unloadSpeechWindow(machine.start());
        // The result has CR LF throughout and no byte-order mark, whatever the old file had. A key
        // that was missed would leave its old line standing and add a fresh one at the end, so
        // equality also shows that no line was doubled.
        EXPECT_EQ(machine.readFile("VIC.INI"), firstShutdown) << c.what;
    }
}

TEST(VicIniOldFile, AHugeOneIsReadInBoundedTimeAndMemoryAndKeepsOnlyWholeLines) {
    const std::string oldLine = "KEEP=12\r\n";  // 9 bytes: the limit falls inside a line
    const struct Case {
        const char* what;
        std::function<void()> make;
        bool keepsSome;
    } cases[] = {
        // Holes read as NUL bytes: one 8 GB line, of which nothing whole is left to keep.
        {"an 8 GB sparse file", [] {
             std::ofstream("VIC.INI");
             // Extending an empty file leaves a hole, so 8 GB of length needs almost no disk
             // space. The ull suffix matters, as 8 << 30 does not fit in an int.
             std::filesystem::resize_file("VIC.INI", 8ull << 30);
         }, false},
        {"16 MB of short lines", [&] {
             std::string piece;
             // One piece holds 116508 lines, 1048572 bytes, and is written sixteen times. Building
             // it once keeps the test's own memory near 1 MB, so the memory check below measures
             // the save and not the preparation.
             for (int i = 0; i < 1024 * 1024 / 9; ++i) piece += oldLine;
             std::ofstream out("VIC.INI", std::ios::binary);
             for (int i = 0; i < 16; ++i) out << piece;
         }, true},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine machine;
        // The machine must exist before make runs: make uses the bare name VIC.INI, which has to
        // land in that machine's run folder.
        c.make();
        rusage before{}, after{};
        ::getrusage(RUSAGE_SELF, &before);
        // The clock starts after the big file has been made, so the three seconds cover the start
        // of the game and the save alone.
        const auto t0 = std::chrono::steady_clock::now();
        unloadSpeechWindow(machine.start());
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3)) << c.what;
        ::getrusage(RUSAGE_SELF, &after);
        // ru_maxrss is the peak resident size of the process, in kilobytes on Linux. The
        // difference is how far the peak rose, and it must stay under 64 MB.
        EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 64 * 1024) << c.what;
        // Some of the old lines, each whole, then the fresh keys.
        const std::string written = machine.readFile("VIC.INI");
        // Counts the old lines at the front in steps of nine bytes. The position never passes the
        // end of the text, since a step is taken only after nine bytes matched. At the very end
        // compare sees an empty piece, which differs, and the loop stops.
        std::size_t kept = 0;
        while (written.compare(kept * oldLine.size(), oldLine.size(), oldLine) == 0) ++kept;
        EXPECT_EQ(kept > 0, c.keepsSome) << c.what;
        EXPECT_LT(kept, 16u * 1024 * 1024 / 9) << c.what;
        // Compared whole, a cut line of megabytes would flood the log.
        const std::string rest = written.substr(kept * oldLine.size());
        EXPECT_TRUE(rest == firstShutdown) << c.what << ": after " << kept << " old lines, " << rest.size()
                                           << " bytes starting " << testing::PrintToString(rest.substr(0, 40));
    }
}

// The two obstacles stop the save at different stages. The self-referring link fails while the old
// file is read, so it must not be taken for a missing file. The folder gets past the reading and
// fails at the rename. The reasons are built with strerror, so they match the system's own
// wording.
TEST(VicIniOldFile, AFailedSaveSaysWhyInTheSystemsWords) {
    const struct Case {
        const char* what;
        std::function<void()> make;
        std::string reason;
    } cases[] = {
        {"a symlink loop, which even root cannot read",
         [] { ASSERT_EQ(::symlink("VIC.INI", "VIC.INI"), 0); },
         std::string("cannot read VIC.INI: ") + std::strerror(ELOOP)},
        {"a folder, which the new file cannot replace", [] { ASSERT_EQ(::mkdir("VIC.INI", 0755), 0); },
         std::string("cannot replace VIC.INI: ") + std::strerror(EISDIR)},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine machine;
        c.make();
        try {
            unloadSpeechWindow(machine.start());
            // Reached only when nothing was thrown. Without it a save that failed silently would
            // pass the test.
            ADD_FAILURE() << c.what << ": the save passed for a success";
        } catch (const FatalError& e) {
            EXPECT_EQ(e.message, "Space Combat could not save its speech settings: " + c.reason) << c.what;
        }
    }
}

TEST(VicIniLines, KeysAreFoundAnywhereInTheUpperCasedLine) {
    // The order of these keys counts twice: they are looked for in the old lines in this order,
    // and those not found are appended in it. With "RATESLDR=1 VOLUMESLDR=2", RATESLDR comes first
    // and replaces the whole line, so VOLUMESLDR is no longer there to find and is added at the
    // end.
    const std::vector<VicIniLine> fresh = {{"VOICECB=", " 1"}, {"FORMATCB=", " 18"}, {"RATESLDR=", " 0"},
                                           {"VOLUMESLDR=", " 5"}, {"TTSLEFT=", " 7"}};
    struct Case {
        const char* why;
        std::string old, expected;
    } cases[] = {
        {"no file: every line in order", "", "VOICECB= 1\r\nFORMATCB= 18\r\nRATESLDR= 0\r\nVOLUMESLDR= 5\r\nTTSLEFT= 7\r\n"},
        {"a lower-case key is found and the value replaced", "formatcb=3\r\n",
         "FORMATCB= 18\r\nVOICECB= 1\r\nRATESLDR= 0\r\nVOLUMESLDR= 5\r\nTTSLEFT= 7\r\n"},
        {"a bare name suffices, except for VOICECB= and TTSLEFT=", "old formatcb\r\nmy voicecb\r\nttsleft 2\r\n",
         "FORMATCB= 18\r\nMY VOICECB\r\nTTSLEFT 2\r\nVOICECB= 1\r\nRATESLDR= 0\r\nVOLUMESLDR= 5\r\nTTSLEFT= 7\r\n"},
        {"later keys see the replaced line", "RATESLDR=1 VOLUMESLDR=2\r\n",
         "RATESLDR= 0\r\nVOICECB= 1\r\nFORMATCB= 18\r\nVOLUMESLDR= 5\r\nTTSLEFT= 7\r\n"},
        {"bare LF, CR and a missing last terminator all end lines", "a\nb\rc",
         "A\r\nB\r\nC\r\nVOICECB= 1\r\nFORMATCB= 18\r\nRATESLDR= 0\r\nVOLUMESLDR= 5\r\nTTSLEFT= 7\r\n"},
    };
    for (const Case& c : cases) {
        // An empty old text stands for no file, which composeVicIni takes as an empty optional.
        const std::optional<std::string> old = c.old.empty() ? std::nullopt : std::optional<std::string>(c.old);
        EXPECT_EQ(composeVicIni(old, fresh), c.expected) << c.why;
    }
}

TEST_F(VicIni, NoVoicesWritesMinusOne) {
    // Without installed voices there is no index to select, so the saved value is -1, written
    // without a blank.
    m.speech.installed = false;
    Game& g = startWithRecogniser();
    unloadCockpit(g);
    EXPECT_NE(m.readFile("VIC.INI").find("VOICECB=-1\r\n"), std::string::npos);
}

TEST_F(VicIni, OldFileSurvivesAFailedWrite) {
    m.writeFile("VIC.INI", "OLD=1\r\n");
    Game& g = startWithRecogniser();
    // A folder named ALLTMP keeps the temporary file from being created, so the save fails before
    // VIC.INI is touched.
    ASSERT_EQ(::mkdir((m.runDir + "/ALLTMP").c_str(), 0755), 0);
    EXPECT_THROW(unloadSpeechWindow(g), FatalError);
    EXPECT_EQ(m.readFile("VIC.INI"), "OLD=1\r\n");
    // The game must not be left paused when the save throws.
    EXPECT_FALSE(g.globals.paused);
}

TEST_F(VicIni, SymlinkedTemporaryFileIsReplacedNotFollowed) {
    m.writeFile("elsewhere", "precious");
    // Writing through this link would overwrite "elsewhere". The two checks below belong together:
    // the target keeps its text, and the save still completes.
    ASSERT_EQ(::symlink((m.runDir + "/elsewhere").c_str(), (m.runDir + "/ALLTMP").c_str()), 0);
    Game& g = startWithRecogniser();
    unloadSpeechWindow(g);
    EXPECT_EQ(m.readFile("elsewhere"), "precious");
    EXPECT_EQ(m.readFile("VIC.INI"), firstShutdown);
}

TEST_F(VicIni, ShutdownReleasesTheVoiceAndResumes) {
    Game& g = startWithRecogniser();
    // The window is shown first, so that finding it hidden afterwards proves the unload did it.
    showSpeechWindow(g);
    unloadCockpit(g);
    EXPECT_TRUE(m.speech.released);
    EXPECT_FALSE(tts().Visible);
    EXPECT_FALSE(g.globals.paused);
    EXPECT_FALSE(m.speech.events.streamEnd) << "no notification reaches an unloaded window";
}

TEST_F(VicIni, RecognitionIsPreparedInactiveOnlyAtShutdown) {
    Game& g = startWithRecogniser();
    // Running the loop first shows that ordinary play does not touch the recogniser.
    m.loop.runFor(3);
    EXPECT_TRUE(recognition.log.empty());
    unloadCockpit(g);
    // No grammar was made readable here, so sol.xml is asked for twice and grammarLoaded stays
    // false. That alone brings up no message, and dictation is still set up.
    EXPECT_EQ(recognition.log, (std::vector<std::string>{"context", "recognizer 0", "dictation", "grammar sol.xml",
                                                         "grammar sol.xml", "release"}));
    EXPECT_TRUE(m.dialogs.messages.empty());
    EXPECT_FALSE(g.speechWindow.recognitionWindow.grammarLoaded);
    EXPECT_FALSE(g.speechWindow.recognitionWindow.recognitionActive);
    EXPECT_TRUE(g.speechWindow.recognitionWindow.dictation);
}

TEST_F(VicIni, ReadableGrammarIsLoaded) {
    recognition.readableGrammars = {"sol.xml"};
    Game& g = startWithRecogniser();
    // Prepares recognition directly, without a shutdown, so its result can be checked while the
    // game is still running.
    ensureRecognitionWindow(g);
    EXPECT_TRUE(g.speechWindow.recognitionWindow.grammarLoaded);
    EXPECT_EQ(g.speechWindow.recognitionWindow.recognizers, recognition.installed);
}

TEST_F(VicIni, MissingRecogniserShowsTheMessageOnceAndTheFileIsComplete) {
    // The rows fail at different stages: no engine attached, no context, an empty list of
    // recognisers, and no dictation. All must end in the same single message.
    struct Case {
        const char* why;
        bool installed, contextFails, noRecognisers, dictationFails;
    } cases[] = {
        {"no recogniser at all", false, false, false, false},
        {"context fails", true, true, false, false},
        {"none installed", true, false, true, false},
        {"dictation fails", true, false, false, true},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine machine;
        fakes::FakeRecognition engine;
        engine.contextFails = c.contextFails;
        engine.dictationFails = c.dictationFails;
        if (c.noRecognisers) engine.installed.clear();
        Game& g = machine.start();
        if (c.installed) g.speechWindow.recognitionWindow.engine = &engine;
        unloadCockpit(g);
        // An assertion, because the next check reads messages[0] and needs it to exist.
        ASSERT_EQ(machine.dialogs.messages.size(), 1u) << c.why;
        EXPECT_EQ(machine.dialogs.messages[0].first,
                  "Error loading SAPI objects! Please make sure SAPI5.1 is correctly installed.");
        // A failure in recognition must not shorten the settings file or stop its save.
        EXPECT_EQ(machine.readFile("VIC.INI"), firstShutdown) << c.why;
    }
}

}  // namespace
}  // namespace sc
