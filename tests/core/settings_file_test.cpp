// ShipSettings.txt: what each line sets when read, and the 23 lines written back.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

std::string crlf(std::initializer_list<const char*> lines) {
    std::string s;
    for (const char* l : lines) s += std::string(l) + "\r\n";
    return s;
}

const char* fullFile[] = {"FALSE", "FALSE", "TRUE", "TRUE", "TRUE", "TRUE", "FALSE", "FALSE", "FALSE", "FALSE",
                          "Fake Voice Two", " 2", " 2", "FALSE", "-100", "-200", "-300", "-400", "-500",
                          "-600", "-700", " 55", "-900"};

}  // namespace

TEST(SettingsFile, fieldAndNumberRules) {
    struct Field {
        const char* line;
        const char* field;
    } fields[] = {{"TRUE", "TRUE"},       {"  TRUE  ", "TRUE"}, {"\"TRUE\"", "TRUE"}, {"TRUE,FALSE", "TRUE"},
                  {"\"a, b\",c", "a, b"}, {"", ""},             {"  ", ""},           {"\"open", "open"}};
    for (const Field& c : fields) EXPECT_EQ(settingsField(c.line), c.field) << c.line;

    struct Number {
        const char* field;
        int value;
    } numbers[] = {{"-2000", -2000}, {" 55", 55}, {"", 0},          {"abc", 0},         {"12abc", 12},
                   {"2.5", 2},       {"3.5", 4},  {"-1.5", -2},     {"99999", 32767},   {"-99999", -32768},
                   {"+7", 7},        {"0", 0},    {"-", 0},         {"1e3", 1}};
    for (const Number& c : numbers) EXPECT_EQ(settingsNumber(c.field), c.value) << c.field;
}

TEST(SettingsFile, missingFileKeepsTheDesignMarks) {
    fakes::FakeMachine m;
    Game& g = m.start();
    const Form1Menus& mn = g.f.menu;
    EXPECT_TRUE(mn.UMouse.Checked);
    EXPECT_FALSE(mn.UJoy.Checked);
    EXPECT_TRUE(mn.Mus.Checked);
    EXPECT_TRUE(mn.SR.Checked && mn.ANS.Checked && mn.ANF.Checked && mn.ANSH.Checked && mn.ANND.Checked);
    EXPECT_FALSE(mn.NoAs.Checked || mn.FakeA.Checked || mn.NoTie.Checked || mn.FakeTie.Checked);
    EXPECT_TRUE(g.f.Label4.Visible);
}

TEST(SettingsFile, everyLineReachesItsSetting) {
    fakes::FakeMachine m;
    std::string text;
    for (const char* l : fullFile) text += std::string(l) + "\r\n";
    m.writeFile("ShipSettings.txt", text);
    Game& g = m.start();
    const Form1Menus& mn = g.f.menu;
    EXPECT_FALSE(mn.UMouse.Checked);
    EXPECT_TRUE(mn.UJoy.Checked);
    EXPECT_FALSE(g.f.Label4.Visible);
    EXPECT_FALSE(mn.Mus.Checked);
    EXPECT_TRUE(mn.NoTie.Checked && mn.NoAs.Checked && mn.FakeA.Checked && mn.FakeTie.Checked);
    EXPECT_FALSE(mn.SR.Checked || mn.ANS.Checked || mn.ANF.Checked || mn.ANSH.Checked || mn.ANND.Checked);
    EXPECT_EQ(g.tts.VoiceCB.Text, "Fake Voice Two");
    EXPECT_EQ(g.tts.RateSldr.Value, 2);
    const Levels& lv = g.g.levels;
    EXPECT_EQ(lv.levelTheme, -100);
    EXPECT_EQ(lv.levelCantina, -200);
    EXPECT_EQ(lv.levelGuns, -300);
    EXPECT_EQ(lv.levelPhaser, -400);
    EXPECT_EQ(lv.levelTorpedo, -500);
    EXPECT_EQ(lv.levelExplosion, -600);
    EXPECT_EQ(lv.levelTie, -700);
    EXPECT_EQ(lv.levelComputer, 55);
    EXPECT_EQ(g.tts.VolumeSldr.Value, 55);
    EXPECT_EQ(lv.levelR2D2, -900);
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
        EXPECT_EQ(g.f.menu.UMouse.Checked, c.mouse) << c.what;
        EXPECT_EQ(g.f.menu.UJoy.Checked, !c.mouse) << c.what;
        EXPECT_EQ(g.f.menu.Mus.Checked, c.music) << c.what;
        EXPECT_EQ(g.f.menu.NoTie.Checked, c.noTie) << c.what;
        EXPECT_EQ(g.f.menu.SR.Checked, c.voice) << c.what;
        EXPECT_EQ(g.tts.RateSldr.Value, c.rate) << c.what;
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
    EXPECT_EQ(g.g.levels.levelTheme, 0);
    EXPECT_EQ(g.g.levels.levelCantina, -1234);
    EXPECT_EQ(g.tts.VoiceCB.ListIndex, -1);
}

TEST(SettingsFile, aFolderInItsPlaceIsSkippedAtStartAndRefusedAtExit) {
    fakes::FakeMachine m;
    ASSERT_EQ(::mkdir((m.runDir + "/ShipSettings.txt").c_str(), 0755), 0);
    Game& g = m.start();
    EXPECT_TRUE(g.f.menu.UMouse.Checked);
    EXPECT_THROW(Form_Unload(g), FatalError);
}

TEST(SettingsFile, writesTwentyThreeCrlfLinesThatReadBackTheSame) {
    fakes::FakeMachine m;
    std::string text;
    for (const char* l : fullFile) text += std::string(l) + "\r\n";
    m.writeFile("ShipSettings.txt", text);
    Game& g = m.start();
    g.tts.RateSldr.Value = 2;
    Form_Unload(g);
    const std::string written = m.readFile("ShipSettings.txt");
    EXPECT_EQ(written, text);
}

TEST(SettingsFile, freshRunWritesDefaultsBack) {
    fakes::FakeMachine m;
    Game& g = m.start();
    g.f.menu.Mus.Checked = false;
    Form_Unload(g);
    const std::string written = m.readFile("ShipSettings.txt");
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
    g.tts.VoiceCB.Text = "English, British";
    Form_Unload(g);
    fakes::FakeMachine again;
    again.speech.voiceList = m.speech.voiceList;
    again.writeFile("ShipSettings.txt", m.readFile("ShipSettings.txt"));
    Game& g2 = again.start();
    EXPECT_EQ(g2.tts.VoiceCB.Text, "English, British");
}

TEST(SettingsFile, aFailedSaveAtExitStillSavesTheSpeechSettingsAndNamesWhatFailed) {
    fakes::FakeMachine m;
    Game& g = m.start();
    ASSERT_EQ(::mkdir((m.runDir + "/ShipSettings.txt").c_str(), 0755), 0);
    try {
        Form_Unload(g);
        FAIL() << "a failed save must not pass for a success";
    } catch (const FatalError& e) {
        EXPECT_NE(e.message.find("ShipSettings.txt"), std::string::npos) << e.message;
        EXPECT_EQ(e.message.find("speech"), std::string::npos) << e.message;
    }
    EXPECT_NE(m.readFile("VIC.INI").find("VOICECB="), std::string::npos);
    EXPECT_FALSE(g.tts.loaded) << "the voice is released all the same";
}
