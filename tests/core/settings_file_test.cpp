// ShipSettings.txt: what each line sets when read, and the 23 lines written back.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <thread>

#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

// The last line gets its end too, as in a file the game writes.
std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

const char* fullFile[] = {"FALSE", "FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE",
                          "Fake Voice Two", " 2", " 2", "FALSE", "-100", "-200", "-300", "-400", "-500",
                          "-600", "-700", " 55", "-900"};

// fullFile with the mouse chosen (a byte-order mark read as text would turn line 1 into the
// joystick), its lines ended in turn by each of `ends`.
std::string handEdited(std::initializer_list<const char*> ends) {
    std::string s;
    for (std::size_t i = 0; i < std::size(fullFile); ++i)
        s += (i ? fullFile[i] : "TRUE") + std::string(std::data(ends)[i % ends.size()]);
    return s;
}

// Puts a byte-order mark in front and splits each unit into two bytes, so T (0x0054) becomes 54
// 00, or 00 54 when bigEndian. Units are not checked, so a lone surrogate passes through as it is.
std::string utf16(const std::u16string& text, bool bigEndian) {
    std::string s;
    for (const char16_t unit : u'\uFEFF' + text) {
        const char low = static_cast<char>(unit & 0xFF), high = static_cast<char>(unit >> 8);
        s += bigEndian ? std::string{high, low} : std::string{low, high};
    }
    return s;
}

// Turns each byte into one unit, which is right for ASCII alone; a letter of several UTF-8 bytes
// would become several wrong units.
std::u16string widened(const std::string& ascii) { return std::u16string(ascii.begin(), ascii.end()); }

// The peak never falls while the process lives, so callers compare two readings, and work that
// stays below an earlier peak reads as no growth. Linux gives the figure in kilobytes.
long peakMemoryKb() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace

TEST(SettingsFile, fieldAndNumberRules) {
    // Blanks around a value are dropped and the first comma outside quotes ends it. A quote left
    // open runs to the end of the line.
    struct Field {
        const char* line;
        const char* field;
    } fields[] = {{"TRUE", "TRUE"},       {"  TRUE  ", "TRUE"}, {"\"TRUE\"", "TRUE"}, {"TRUE,FALSE", "TRUE"},
                  {"\"a, b\",c", "a, b"}, {"", ""},             {"  ", ""},           {"\"open", "open"}};
    for (const Field& c : fields) EXPECT_EQ(settingsField(c.line), c.field) << c.line;

    // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. Reading stops at the first
    // character that a plain number cannot hold, so 1e3 gives 1. The result is held to the 16-bit
    // range, -32768 to 32767.
    struct Number {
        const char* field;
        int value;
    } numbers[] = {{"-2000", -2000}, {" 55", 55}, {"", 0},          {"abc", 0},         {"12abc", 12},
                   {"2.5", 2},       {"3.5", 4},  {"-1.5", -2},     {"99999", 32767},   {"-99999", -32768},
                   {"+7", 7},        {"0", 0},    {"-", 0},         {"1e3", 1}};
    for (const Number& c : numbers) EXPECT_EQ(settingsNumber(c.field), c.value) << c.field;
}

// These starting marks are also what the other tests expect wherever a file is too short to reach
// a setting.
TEST(SettingsFile, missingFileKeepsTheDesignMarks) {
    fakes::FakeMachine m;
    Game& g = m.start();
    const CockpitMenus& mn = g.window.menu;
    EXPECT_TRUE(mn.useMouse.Checked);
    EXPECT_FALSE(mn.useJoystick.Checked);
    EXPECT_TRUE(mn.music.Checked);
    EXPECT_TRUE(mn.voice.Checked && mn.announceAsteroids.Checked && mn.announceFighters.Checked &&
                mn.announceShields.Checked && mn.announceDamage.Checked);
    EXPECT_FALSE(mn.noAsteroids.Checked || mn.fakeAsteroids.Checked || mn.noFighters.Checked ||
                 mn.fakeFighters.Checked);
    EXPECT_TRUE(g.window.mousePadLabel.Visible);
}

TEST(SettingsFile, everyLineReachesItsSetting) {
    fakes::FakeMachine m;
    std::string text;
    for (const char* l : fullFile) text += std::string(l) + "\r\n";
    // The file has to be in place before start(), which reads it.
    m.writeFile("ShipSettings.txt", text);
    Game& g = m.start();
    const CockpitMenus& mn = g.window.menu;
    EXPECT_FALSE(mn.useMouse.Checked);
    EXPECT_TRUE(mn.useJoystick.Checked);
    EXPECT_FALSE(g.window.mousePadLabel.Visible);
    EXPECT_FALSE(mn.music.Checked);
    EXPECT_TRUE(mn.noFighters.Checked && mn.noAsteroids.Checked && mn.fakeAsteroids.Checked && mn.fakeFighters.Checked);
    EXPECT_FALSE(mn.voice.Checked || mn.announceAsteroids.Checked || mn.announceFighters.Checked ||
                 mn.announceShields.Checked || mn.announceDamage.Checked);
    EXPECT_EQ(g.speechWindow.voiceChoice.Text, "Fake Voice Two");
    EXPECT_EQ(g.speechWindow.rateSlider.Value, 2);
    const Levels& lv = g.globals.levels;
    EXPECT_EQ(lv.levelTheme, -100);
    EXPECT_EQ(lv.levelCantina, -200);
    EXPECT_EQ(lv.levelGuns, -300);
    EXPECT_EQ(lv.levelPhaser, -400);
    EXPECT_EQ(lv.levelTorpedo, -500);
    EXPECT_EQ(lv.levelExplosion, -600);
    EXPECT_EQ(lv.levelFighter, -700);
    EXPECT_EQ(lv.levelComputer, 55);
    EXPECT_EQ(g.speechWindow.volumeSlider.Value, 55);
    EXPECT_EQ(lv.levelDroid, -900);
}

TEST(SettingsFile, eachCheckLineHoldsItsOwnMenuItem) {
    // Many check lines share a value in a full file, so two items swapped between lines would still
    // read and write back the same: change one line at a time and see which item follows it.
    struct Case {
        std::size_t line;
        // A pointer to the member, not to a menu item, because each case builds a new game with
        // its own menu.
        MenuItem CockpitMenus::*item;
        const char* name;
    };
    const Case cases[] = {{2, &CockpitMenus::music, "Mus"},
                          {3, &CockpitMenus::noFighters, "NoTie"},
                          {4, &CockpitMenus::noAsteroids, "NoAs"},
                          {5, &CockpitMenus::fakeAsteroids, "FakeA"},
                          {6, &CockpitMenus::fakeFighters, "FakeTie"},
                          {7, &CockpitMenus::voice, "SR"},
                          {8, &CockpitMenus::announceAsteroids, "ANS"},
                          {9, &CockpitMenus::announceFighters, "ANF"},
                          {10, &CockpitMenus::announceShields, "ANSH"},
                          {14, &CockpitMenus::announceDamage, "ANND"}};
    auto isTrue = [](std::size_t line) { return std::string(fullFile[line - 1]) == "TRUE"; };
    for (const Case& c : cases) {
        fakes::FakeMachine m;
        std::string text;
        for (std::size_t line = 1; line <= std::size(fullFile); ++line)
            text += (line == c.line ? (isTrue(line) ? "FALSE" : "TRUE") : fullFile[line - 1]) + std::string("\r\n");
        m.writeFile("ShipSettings.txt", text);
        Game& g = m.start();
        // The second comparison flips the expected mark for the changed line alone; for the others
        // it is false and leaves the value as fullFile has it.
        for (const Case& other : cases)
            EXPECT_EQ((g.window.menu.*other.item).Checked, isTrue(other.line) != (&other == &c))
                << "line " << c.line << " changed, " << other.name << " read";
        const std::string written = formatSettings(g);
        std::size_t start = 0;
        for (std::size_t line = 1; line < c.line; ++line) start = written.find("\r\n", start) + 2;
        EXPECT_EQ(written.substr(start, written.find("\r\n", start) - start), isTrue(c.line) ? "FALSE" : "TRUE")
            << c.name << " written on line " << c.line;
    }
}

TEST(SettingsFile, partialAndOddFiles) {
    struct Case {
        const char* what;
        std::string text;
        bool mouse, music, noTie, voice;
        int rate;
    } cases[] = {
        {"five lines set only the first five", crlf({"TRUE", "FALSE", "TRUE", "TRUE", "TRUE"}), true, false, true, true, 0},
        {"lower-case true selects the joystick", crlf({"true"}), false, true, false, true, 0},
        {"False is not TRUE", crlf({"TRUE", "False"}), true, false, false, true, 0},
        {"LF line ends read the same", "TRUE\nFALSE\nTRUE\n", true, false, true, true, 0},
        {"a last line without its end still counts", "TRUE\r\nFALSE\r\nTRUE", true, false, true, true, 0},
        {"an empty file changes nothing", "", true, true, false, true, 0},
        {"blank lines read as not TRUE", "\r\n\r\n", false, false, false, true, 0},
        {"rate 5 is read then reset by start-up", crlf({"TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "TRUE",
                                                        "TRUE", "TRUE", "TRUE", "", " 5", " 5"}),
         true, true, false, true, 0},
        {"rate 0 on line 13 keeps line 12", crlf({"TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "TRUE", "TRUE",
                                                  "TRUE", "TRUE", "", "-2", " 0"}),
         true, true, false, true, -2},
        {"binary bytes are just text", std::string("\x01\xff\x00TRUE\r\n", 8) + "TRUE", false, true, false, true, 0},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine m;
        m.writeFile("ShipSettings.txt", c.text);
        Game& g = m.start();
        EXPECT_EQ(g.window.menu.useMouse.Checked, c.mouse) << c.what;
        EXPECT_EQ(g.window.menu.useJoystick.Checked, !c.mouse) << c.what;
        EXPECT_EQ(g.window.menu.music.Checked, c.music) << c.what;
        EXPECT_EQ(g.window.menu.noFighters.Checked, c.noTie) << c.what;
        EXPECT_EQ(g.window.menu.voice.Checked, c.voice) << c.what;
        EXPECT_EQ(g.speechWindow.rateSlider.Value, c.rate) << c.what;
    }
}

TEST(SettingsFile, everyLineEndAndEncodingAnEditorMayUseKeepsEveryValue) {
    // This is both an input and the expected output: whatever the line ends and encoding, the
    // values read must be written back as this same CR LF text.
    const std::string crlfFile = handEdited({"\r\n"});
    std::string crOnlyUnended = handEdited({"\r"});
    // Dropping the last CR before the text is widened removes a whole UTF-16 unit, so the final
    // line stops where the file does.
    crOnlyUnended.pop_back();
    const struct Case {
        const char* what;
        std::string text;
    } cases[] = {
        {"CR LF", crlfFile},
        {"LF", handEdited({"\n"})},
        {"CR only", handEdited({"\r"})},
        {"CR LF, LF and CR mixed", handEdited({"\r\n", "\n", "\r"})},
        {"UTF-8 byte-order mark", "\xEF\xBB\xBF" + crlfFile},
        {"UTF-8 byte-order mark and CR only", "\xEF\xBB\xBF" + handEdited({"\r"})},
        {"UTF-16 LE with its mark", utf16(widened(crlfFile), false)},
        {"UTF-16 BE with its mark", utf16(widened(crlfFile), true)},
        {"UTF-16 BE, mixed line ends", utf16(widened(handEdited({"\n", "\r", "\r\n"})), true)},
        {"UTF-16 LE, CR only, no last line end", utf16(widened(crOnlyUnended), false)},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine m;
        m.writeFile("ShipSettings.txt", c.text);
        Game& g = m.start();
        EXPECT_EQ(formatSettings(g), crlfFile) << c.what;
    }
}

TEST(SettingsFile, utf16BeyondAsciiBecomesTheUtf8TheVoiceListHolds) {
    // U+00E7 becomes the two bytes C3 A7. That literal is split because the a that follows would
    // otherwise be read as one more hex digit. The lone surrogate is added as a number, since a
    // literal may not name one.
    const struct Case {
        const char* what;
        std::u16string name;
        std::string voice;
    } cases[] = {
        {"a Latin letter", u"Voix Fran\u00E7aise", "Voix Fran\xC3\xA7" "aise"},
        {"a letter of three UTF-8 bytes", u"Voice \u4E2D", "Voice \xE4\xB8\xAD"},
        {"a lone surrogate stands as U+FFFD", std::u16string(u"Odd ") + char16_t(0xD800), "Odd \xEF\xBF\xBD"},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine m;
        m.speech.voiceList = {"Fake Voice One", c.voice};
        const std::u16string text = widened(crlf({"TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "TRUE", "TRUE",
                                                  "TRUE", "TRUE"})) + c.name + u"\r\n";
        m.writeFile("ShipSettings.txt", utf16(text, false));
        EXPECT_EQ(m.start().speechWindow.voiceChoice.Text, c.voice) << c.what;
    }
}

TEST(SettingsFile, aHugeFileIsReadInBoundedTimeAndMemory) {
    // The second file's first line would come out as TRUE if its 100000 blanks were trimmed, so a
    // cleared mouse mark shows that a line this long is not taken as a value. The first file has
    // no second line, so music keeps its starting mark.
    const struct Case {
        const char* what;
        std::function<void()> make;
        bool mouse, music;
    } cases[] = {
        // Holes read as NUL bytes: one 8 GB line, which cannot be the mouse mark.
        {"an 8 GB sparse file", [] {
             std::ofstream("ShipSettings.txt");
             // Extending an empty file leaves a hole that takes up almost no disk space. The ull
             // matters: 8 << 30 does not fit in an int.
             std::filesystem::resize_file("ShipSettings.txt", 8ull << 30);
         }, false, true},
        {"a first line too long for any value counts as a bad one", [] {
             std::ofstream("ShipSettings.txt") << "TRUE" + std::string(100000, ' ') + "\r\nFALSE\r\n";
         }, false, false},
    };
    for (const Case& c : cases) {
        fakes::FakeMachine m;
        // make() uses a bare file name, so it must come after the machine, whose folder the file
        // has to land in.
        c.make();
        const long memoryBefore = peakMemoryKb();
        const auto t0 = std::chrono::steady_clock::now();
        Game& g = m.start();
        EXPECT_LT(std::chrono::steady_clock::now() - t0, std::chrono::seconds(3)) << c.what;
        // The limit is in kilobytes: 64 * 1024 is 64 MB, far less than the 8 GB file, so reading
        // it whole would fail here.
        EXPECT_LT(peakMemoryKb() - memoryBefore, 64 * 1024) << c.what;
        EXPECT_EQ(g.window.menu.useMouse.Checked, c.mouse) << c.what;
        EXPECT_EQ(g.window.menu.music.Checked, c.music) << c.what;
    }
}

TEST(SettingsFile, aPipeInPlaceOfEitherFileHoldsUpNeitherStartNorQuit) {
    for (const char* name : {"ShipSettings.txt", "VIC.INI"}) {
        fakes::FakeMachine m;
        ASSERT_EQ(::mkfifo(name, 0644), 0);
        // Opening a pipe to read normally waits for a writer, so start and quit run on another
        // thread, where a wait can be timed. Capturing m by reference works because run is
        // finished before m goes out of scope.
        auto run = std::async(std::launch::async, [&m] { unloadCockpit(m.start()); });
        const bool finished = run.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        // A reader stuck opening the pipe is let go, so the test fails instead of hanging.
        while (run.wait_for(std::chrono::milliseconds(50)) != std::future_status::ready) {
            // Opening for both reading and writing does not wait on Linux, and it supplies the
            // writer that a stuck reader needs; closing it then gives that reader the end of the
            // file. The loop repeats in case the pipe is opened again.
            const int fd = ::open(name, O_RDWR | O_NONBLOCK);
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            if (fd >= 0) ::close(fd);
        }
        EXPECT_TRUE(finished) << name;
        // get() passes on whatever the thread threw, so an error from the start or from the quit
        // shows up here.
        EXPECT_NO_THROW(run.get()) << name;
        // The pipe held nothing to keep: both files are saved whole in place of it.
        for (const auto& [file, lines] : {std::pair{"ShipSettings.txt", 23}, std::pair{"VIC.INI", 16}}) {
            struct stat st {};
            // lstat does not follow links, so a link to a regular file would not count as saved.
            const bool saved = ::lstat(file, &st) == 0 && S_ISREG(st.st_mode);
            EXPECT_TRUE(saved) << name << ": " << file;
            const std::string text = saved ? m.readFile(file) : "";
            EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), lines) << name << ": " << file;
        }
    }
}

TEST(SettingsFile, aFileThatCannotBeReadStopsTheStartAndSaysWhy) {
    fakes::FakeMachine m;
    ASSERT_EQ(::symlink("ShipSettings.txt", "ShipSettings.txt"), 0);  // a loop, where even root gets an error
    try {
        m.start();
        FAIL() << "an unreadable settings file must not pass for a missing one";
    } catch (const FatalError& e) {
        EXPECT_EQ(e.message, std::string("cannot read ShipSettings.txt: ") + std::strerror(ELOOP));
    }
}

TEST(SettingsFile, zeroLevelStaysUnsetAndHugeLinesDoNotHurt) {
    fakes::FakeMachine m;
    std::string text = crlf({"TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE", "TRUE", "TRUE", "TRUE", "TRUE"});
    text += std::string(10 * 1024 * 1024, 'x') + "\r\n";  // a 10 MB voice name
    text += crlf({" 0", " 0", "TRUE", " 0", "-1234"});
    m.writeFile("ShipSettings.txt", text);
    m.sound.missing = {"starwars.wav", "cantina.wav"};
    Game& g = m.start();
    EXPECT_EQ(g.globals.levels.levelTheme, 0);
    EXPECT_EQ(g.globals.levels.levelCantina, -1234);
    EXPECT_EQ(g.speechWindow.voiceChoice.ListIndex, 0) << "the voice in use stays";
}

TEST(SettingsFile, aFolderInItsPlaceIsSkippedAtStartAndRefusedAtExit) {
    fakes::FakeMachine m;
    // The folder is there before the start, so the read meets it first and the starting marks
    // stay. The save at exit cannot put a file in its place and throws.
    ASSERT_EQ(::mkdir((m.runDir + "/ShipSettings.txt").c_str(), 0755), 0);
    Game& g = m.start();
    EXPECT_TRUE(g.window.menu.useMouse.Checked);
    EXPECT_THROW(unloadCockpit(g), FatalError);
}

TEST(SettingsFile, writesTwentyThreeCrlfLinesThatReadBackTheSame) {
    fakes::FakeMachine m;
    std::string text;
    for (const char* l : fullFile) text += std::string(l) + "\r\n";
    m.writeFile("ShipSettings.txt", text);
    Game& g = m.start();
    g.speechWindow.rateSlider.Value = 2;
    unloadCockpit(g);
    // Read back from disk and not taken from formatSettings, so the comparison covers the saving
    // as well.
    const std::string written = m.readFile("ShipSettings.txt");
    EXPECT_EQ(written, text);
}

TEST(SettingsFile, freshRunWritesDefaultsBack) {
    fakes::FakeMachine m;
    Game& g = m.start();
    g.window.menu.music.Checked = false;
    unloadCockpit(g);
    const std::string written = m.readFile("ShipSettings.txt");
    // The first 13 characters are two whole lines, 6 + 7: the mouse mark as it started and the
    // music mark as changed above.
    EXPECT_EQ(written.substr(0, 13), "TRUE\r\nFALSE\r\n");
    int lines = 0;
    for (char c : written) lines += c == '\n';
    EXPECT_EQ(lines, 23);
    EXPECT_NE(written.find("\r\n 0\r\n 0\r\n"), std::string::npos);  // rate 0 on lines 12 and 13
}

TEST(SettingsFile, voiceNamesWithCommasSurviveTheRoundTrip) {
    fakes::FakeMachine m;
    m.speech.voiceList = {"English, British", "Other"};
    Game& g = m.start();
    g.speechWindow.voiceChoice.Text = "English, British";
    unloadCockpit(g);
    // A second machine knows the name only from the saved text. settingsField ends an unquoted
    // value at its first comma, so a name written bare and read that way would come back as
    // English.
    fakes::FakeMachine again;
    again.speech.voiceList = m.speech.voiceList;
    again.writeFile("ShipSettings.txt", m.readFile("ShipSettings.txt"));
    Game& g2 = again.start();
    EXPECT_EQ(g2.speechWindow.voiceChoice.Text, "English, British");
}

TEST(SettingsFile, aFailedSaveAtExitStillSavesTheSpeechSettingsAndNamesWhatFailed) {
    fakes::FakeMachine m;
    Game& g = m.start();
    // Made after the start, so the game loads normally and only the save at exit fails.
    ASSERT_EQ(::mkdir((m.runDir + "/ShipSettings.txt").c_str(), 0755), 0);
    try {
        unloadCockpit(g);
        FAIL() << "a failed save must not pass for a success";
    } catch (const FatalError& e) {
        EXPECT_NE(e.message.find("ShipSettings.txt"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("speech"), std::string::npos) << e.message;
    }
    // Both of these hold only if the exit finishes its other steps before it reports the failed
    // save.
    EXPECT_NE(m.readFile("VIC.INI").find("VOICECB="), std::string::npos);
    EXPECT_FALSE(g.speechWindow.loaded) << "the voice is released all the same";
}
