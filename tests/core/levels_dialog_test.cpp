#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "game/Commands.h"
#include "game/LevelsDialog.h"
#include "speech/SpeechWindow.h"
#include "state/LevelReading.h"
#include "state/Menus.h"
#include "tests/core/sound_fixtures.h"

namespace sc {
namespace {

using fakes::FakeMachine;
using Log = std::vector<std::string>;

// A started game with all eight sounds: buffer ids follow the slots (slot n is buffer n - 1).
struct DialogFixture : ::testing::Test {
    FakeMachine m;
    Game* game = nullptr;
    void SetUp() override {
        writeSoundFiles(m);
        game = &m.start();
        m.sound.log.clear();
    }
};

using LevelsDialogTest = DialogFixture;

TEST_F(LevelsDialogTest, OpeningMovesEveryBarToItsLevelAndAppliesOnlyTheBarsThatMove) {
    Game& g = *game;
    g.globals.levels.levelFighter = 0;  // a bar already at its level raises no change
    setVolumeSlider(g, 40);
    ASSERT_EQ(g.globals.levels.levelComputer, 0);

    setVolumesClicked(g);

    const Log expected{
        "volume 6 -2000",                                                       // Theme
        "volume 12 -1000",                                                      // Cantina
        "volume 0 -1600", "volume 1 -1600", "volume 2 -1600", "volume 3 -1600",  // Guns
        "volume 11 -1600",                                                      // Phaser
        "volume 5 -1600", "volume 8 -1600", "volume 9 -1600", "volume 10 -1600", // Torpedo
        "volume 4 -1600",                                                       // Explosion
        "volume 13 -1000",                                                      // R2D2
    };
    EXPECT_EQ(m.sound.log, expected);
    EXPECT_EQ(g.globals.levels.levelComputer, 100);
    EXPECT_EQ(g.levelsDialog.bars[7], 100);
    EXPECT_EQ(g.speechWindow.volumeSlider.Value, 100);
    EXPECT_EQ(m.speech.currentVolume, 100);
    EXPECT_EQ(g.levelsDialog.bars[6], 0);
    EXPECT_EQ(g.globals.levels.levelFighter, 0);
}

struct BarCase {
    int bar;
    int value;
    Log sound;  // what reaches the sound device, in order
    std::int16_t Levels::*level;
};
void PrintTo(const BarCase& c, std::ostream* os) { *os << "bar " << c.bar << " to " << c.value; }

class BarChangeTest : public DialogFixture, public ::testing::WithParamInterface<BarCase> {};

TEST_P(BarChangeTest, AppliesAtOnceAndStoresTheLevel) {
    const BarCase& c = GetParam();
    Game& g = *game;
    setVolumesClicked(g);
    m.sound.log.clear();
    const int speechBefore = m.speech.currentVolume;

    levelBarChanged(g, c.bar, c.value);

    EXPECT_EQ(m.sound.log, c.sound);
    EXPECT_EQ(g.globals.levels.*c.level, c.value);
    EXPECT_EQ(g.levelsDialog.bars[c.bar - 1], c.value);
    if (c.bar == 8) {
        EXPECT_EQ(g.speechWindow.volumeSlider.Value, c.value);
        EXPECT_EQ(m.speech.currentVolume, c.value);
    } else {
        EXPECT_EQ(m.speech.currentVolume, speechBefore);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Bars, BarChangeTest,
    ::testing::Values(
        BarCase{1, -2500, {"volume 6 -2500"}, &Levels::levelTheme},
        BarCase{2, -3000, {"volume 12 -3000"}, &Levels::levelCantina},
        BarCase{3, -4000, {"volume 0 -4000", "volume 1 -4000", "volume 2 -4000", "volume 3 -4000"}, &Levels::levelGuns},
        BarCase{4, -1, {"volume 11 -1"}, &Levels::levelPhaser},
        BarCase{5, -250, {"volume 5 -250", "volume 8 -250", "volume 9 -250", "volume 10 -250"}, &Levels::levelTorpedo},
        BarCase{6, 0, {"volume 4 0"}, &Levels::levelExplosion},
        BarCase{7, -3999, {"volume 7 -3999"}, &Levels::levelFighter}, BarCase{8, 35, {}, &Levels::levelComputer},
        BarCase{9, -1200, {"volume 13 -1200"}, &Levels::levelDroid}),
    [](const auto& info) { return "Bar" + std::to_string(info.param.bar); });

TEST_F(LevelsDialogTest, ACantinaChangeSurvivesALaterSetVol) {
    Game& g = *game;
    setVolumesClicked(g);
    levelBarChanged(g, 2, -3000);
    applySoundLevels(g);
    EXPECT_EQ(m.sound.buffers[12].volume, -3000);
    for (int torpedo : {5, 8, 9, 10}) EXPECT_EQ(m.sound.buffers[static_cast<std::size_t>(torpedo)].volume, -1600);
    EXPECT_EQ(m.sound.buffers[6].volume, -2000);
}

TEST_F(LevelsDialogTest, SetVolumesTwiceOpensPausedThenClosesUnpausedWhateverThePauseKeyDid) {
    Game& g = *game;
    for (int pausePresses : {0, 1, 2, 3}) {
        SCOPED_TRACE("pause presses while open: " + std::to_string(pausePresses));
        g.globals.paused = false;
        onMenuClicked(g, MenuId::setVolumes);
        EXPECT_TRUE(g.levelsDialog.Visible);
        EXPECT_TRUE(g.globals.paused);
        for (int i = 0; i < pausePresses; ++i) onMenuClicked(g, MenuId::pause);
        onMenuClicked(g, MenuId::setVolumes);
        EXPECT_FALSE(g.levelsDialog.Visible);
        EXPECT_FALSE(g.levelsDialog.loaded);
        EXPECT_FALSE(g.globals.paused);
    }
}

TEST_F(LevelsDialogTest, CloseButtonUnpausesAndReopeningStartsFromTheLevels) {
    Game& g = *game;
    setVolumesClicked(g);
    levelBarChanged(g, 3, -4000);
    unloadLevelsDialog(g);
    EXPECT_FALSE(g.globals.paused);
    EXPECT_FALSE(g.levelsDialog.Visible);

    m.sound.log.clear();
    setVolumesClicked(g);
    EXPECT_EQ(g.levelsDialog.bars[2], -4000);
    // A new dialog's bars start at 0, so the guns are applied again on opening.
    EXPECT_EQ(std::count(m.sound.log.begin(), m.sound.log.end(), "volume 0 -4000"), 1);
}


// Every bar reads in decibels from full loudness, so a player can compare the voice with a sound:
// the attenuations exactly, the voice's volume as the amplitude it scales its samples by.
TEST(LevelReadingTest, EveryBarReadsInDecibelsFromFullLoudness) {
    const struct {
        LevelScale scale;
        int value;
        const char* shown;
    } cases[] = {
        {LevelScale::Attenuation, 0, "0 dB"},
        {LevelScale::Attenuation, -2000, "-20 dB"},  // the theme's default
        {LevelScale::Attenuation, -1650, "-16.5 dB"},
        {LevelScale::Attenuation, -3997, "-39.97 dB"},  // one step from the quiet end still shows
        {LevelScale::Attenuation, -1, "-0.01 dB"},
        {LevelScale::Attenuation, -4000, "-40 dB"},
        {LevelScale::Attenuation, -9005, "-90.05 dB"},  // an edited file's level, below the bar
        {LevelScale::Attenuation, 500, "0 dB"},         // nothing plays louder than full
        {LevelScale::SpeechVolume, 100, "0 dB"},
        {LevelScale::SpeechVolume, 50, "-6.02 dB"},
        {LevelScale::SpeechVolume, 10, "-20 dB"},
        {LevelScale::SpeechVolume, 1, "-40 dB"},
        {LevelScale::SpeechVolume, 99, "-0.09 dB"},
        {LevelScale::SpeechVolume, 0, "off"},
        {LevelScale::SpeechVolume, 150, "0 dB"},  // the slider holds the voice at 100
        {LevelScale::SpeechVolume, -5, "off"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(levelReading(c.scale, c.value), c.shown) << c.value;
    }
    // Neighbouring steps of the voice's bar never read the same, however close they lie in dB.
    for (int v = 1; v < 100; ++v)
        EXPECT_NE(levelReading(LevelScale::SpeechVolume, v), levelReading(LevelScale::SpeechVolume, v + 1)) << v;
}

TEST(LevelReadingTest, OnlyTheComputerBarReadsAsTheVoicesVolume) {
    for (const LevelBar& bar : levelBars) {
        const bool voice = bar.level == &Levels::levelComputer;
        EXPECT_EQ(bar.scale, voice ? LevelScale::SpeechVolume : LevelScale::Attenuation) << bar.caption;
        EXPECT_EQ(levelReading(bar.scale, bar.top), "0 dB") << bar.caption << ": the top of every bar is full loudness";
    }
}

}  // namespace
}  // namespace sc
