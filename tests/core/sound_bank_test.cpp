/*
 * Runs the sound bank against a fake device that logs its commands as text, and compares that log
 * with exact expected sequences. Starting the game creates the device, loads the slots in order
 * and sets volumes and levels; later calls name a slot, which the bank maps to a device buffer.
 * Slots count from 1 and buffers from 0, so while every file loads, slot n holds buffer n - 1, and
 * a slot without a sound holds -1. Sound files, settings and device failures must be in place
 * before start, because loading happens there.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <sstream>
#include <string>
#include <vector>

#include "audio/SoundBank.h"
#include "game/Commands.h"
#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "state/Menus.h"
#include "tests/core/sound_fixtures.h"

namespace sc {
namespace {

using fakes::FakeMachine;
using Log = std::vector<std::string>;

TEST(SoundBank, LoadsSlotsInOrderStartsThemeBeforeItsVolumeAndStoresDefaults) {
    FakeMachine m;
    writeSoundFiles(m);
    Game& g = m.start();

    // The number after "volume" or "loop" is the buffer id. A file used by several slots is loaded
    // once per slot, which gives the guns four buffers that can sound at the same time.
    const Log expected{
        "create",
        "load shotgun.wav", "volume 0 -1600",
        "load shotgun.wav", "volume 1 -1600",
        "load shotgun.wav", "volume 2 -1600",
        "load shotgun.wav", "volume 3 -1600",
        "load explosion1.wav", "volume 4 -1600",
        "load rpg.wav", "volume 5 -1600",
        "load starwars.wav", "loop 6", "volume 6 -2000",
        "load rpg1.wav", "volume 7 -500",
        "load rpg.wav", "volume 8 -1600",
        "load rpg.wav", "volume 9 -1600",
        "load rpg.wav", "volume 10 -1600",
        "load Phaserxx.wav", "volume 11 -1600",
        "load cantina.wav", "volume 12 -1000",
        "load r2d2.wav", "volume 13 -1000",
    };
    EXPECT_EQ(m.sound.log, expected);

    const Levels& lv = g.globals.levels;
    // Same order as the levels in the settings file. The computer level stays 0 because no buffer
    // belongs to it.
    const std::array<int, 9> stored{lv.levelTheme,   lv.levelCantina,  lv.levelGuns,
                                    lv.levelPhaser,  lv.levelTorpedo,  lv.levelExplosion,
                                    lv.levelFighter, lv.levelComputer, lv.levelDroid};
    EXPECT_EQ(stored, (std::array<int, 9>{-2000, -1000, -1600, -1600, -1600, -1600, -500, 0, -1000}));
}

// The device may find a sound outside the current folder (an installed game's own sounds); a
// sound in neither place is missing.
TEST(SoundBank, LoadsWhatTheDeviceFindsInTheFolderOrElsewhere) {
    struct Case {
        const char* name;
        bool inFolder, elsewhere;
        int loaded;  // of the fourteen slots
    } cases[] = {{"folder only", true, false, 14}, {"elsewhere only", false, true, 14},
                 {"both", true, true, 14}, {"neither", false, false, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeMachine m;
        if (c.inFolder) writeSoundFiles(m);
        if (c.elsewhere) m.sound.elsewhere.assign(soundFileNames.begin(), soundFileNames.end());
        Game& g = m.start();
        int loaded = 0;
        // A slot that failed to load holds -1, so counting ids from 0 up counts the loaded sounds.
        for (int slot = sndGun1; slot <= sndDroid; ++slot) loaded += g.bank.buffer[slot] >= 0;
        EXPECT_EQ(loaded, c.loaded);
        // rpg.wav fills slots 6, 9, 10 and 11, hence four loads. Being found in both places must
        // not load it twice, and a missing file leaves no "load" entry.
        EXPECT_EQ(std::count(m.sound.log.begin(), m.sound.log.end(), "load rpg.wav"), c.loaded ? 4 : 0);
    }
}

TEST(SoundBank, StoredLevelsReplaceTheDefaultsAndMusicOffLeavesTheThemeSilent) {
    FakeMachine m;
    writeSoundFiles(m);
    // Theme, Cantina, Guns, Phaser, Torpedo, Explosion, Tie, Computer, R2D2
    m.writeFile("ShipSettings.txt", settingsText(false, {-10, -20, -30, -40, -50, -60, -70, 80, -90}));
    // The stored levels take effect only if the file exists before this call.
    Game& g = m.start();

    // The theme is still loaded and given its stored volume; with music off it is just never
    // started.
    EXPECT_EQ(std::count(m.sound.log.begin(), m.sound.log.end(), "loop 6"), 0);
    EXPECT_FALSE(isPlaying(g, sndTheme));
    // Buffer ids follow the slots while every file loads.
    const std::array<int, 14> volumeBySlot{-30, -30, -30, -30, -60, -50, -10, -70, -50, -50, -50, -40, -20, -90};
    // Slot 8, for example, is buffer 7 and must have the Tie level, -70; slots 6 and 9 to 11 share
    // the Torpedo level, -50.
    for (int slot = 1; slot <= 14; ++slot) {
        EXPECT_EQ(m.sound.buffers[static_cast<std::size_t>(slot - 1)].volume, volumeBySlot[slot - 1]) << "slot " << slot;
    }
    EXPECT_EQ(g.globals.levels.levelTheme, -10);
    EXPECT_EQ(g.globals.levels.levelDroid, -90);
}

// One way for a sound file to fail, with the slots it feeds and the level that must then stay
// unset. The level is a member pointer so that one test body can check a different field per case;
// settingsLine counts from 1.
struct BrokenSound {
    const char* name;
    const char* file;
    bool present;  // true: the file is there but the device refuses it
    std::vector<int> slots;
    std::int16_t Levels::*level;
    int settingsLine;
};
// GoogleTest finds this overload by argument-dependent lookup and prints the name in failure
// messages instead of the raw bytes of the struct.
void PrintTo(const BrokenSound& c, std::ostream* os) { *os << c.name; }

class BrokenSoundTest : public ::testing::TestWithParam<BrokenSound> {};

TEST_P(BrokenSoundTest, LeavesItsSlotsEmptySilentAndItsLevelUnset) {
    const BrokenSound& c = GetParam();
    FakeMachine m;
    // An empty exception matches no file name, so the refused file is written as well and the
    // failure comes from the device alone.
    writeSoundFiles(m, c.present ? "" : c.file);
    if (c.present) m.sound.missing.push_back(c.file);
    Game& g = m.start();

    for (int slot : c.slots) EXPECT_EQ(g.bank.buffer[slot], -1) << "slot " << slot;
    // Zero means unset: the default, such as -1600 for the guns, is stored only when the sound
    // loads.
    EXPECT_EQ(g.globals.levels.*c.level, 0);

    const Log before = m.sound.log;
    for (int slot : c.slots) {
        playOnce(g, slot);
        playLooping(g, slot);
        stopSound(g, slot);
        setVolume(g, slot, -100);
        EXPECT_FALSE(isPlaying(g, slot));
    }
    EXPECT_EQ(m.sound.log, before) << "an empty slot must not reach the device";

    // The other sounds still play.
    playOnce(g, sndExplosion);
    EXPECT_TRUE(isPlaying(g, sndExplosion));

    // The level is read back after unloading, so an unset level must reach the file as 0 and not
    // as its default.
    unloadCockpit(g);
    std::istringstream settings(m.readFile("ShipSettings.txt"));
    std::string line;
    for (int n = 1; n <= c.settingsLine; ++n) std::getline(settings, line);
    EXPECT_EQ(settingsNumber(settingsField(line)), 0) << "line " << c.settingsLine << ": " << line;
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenSoundTest,
    ::testing::Values(
        BrokenSound{"MissingGunSound", "shotgun.wav", false, {1, 2, 3, 4}, &Levels::levelGuns, 17},
        BrokenSound{"UnloadableGunSound", "shotgun.wav", true, {1, 2, 3, 4}, &Levels::levelGuns, 17},
        BrokenSound{"MissingCantina", "cantina.wav", false, {13}, &Levels::levelCantina, 16},
        BrokenSound{"UnloadableTheme", "starwars.wav", true, {7}, &Levels::levelTheme, 15}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SoundBank, WithoutADeviceNothingLoadsAndNoLevelIsSet) {
    FakeMachine m;
    writeSoundFiles(m);
    m.sound.deviceAvailable = false;
    Game& g = m.start();

    EXPECT_EQ(m.sound.log, Log{"create failed"});
    // The range goes past the fourteen loaded slots, so the remaining entries must read as empty
    // too.
    for (int slot = 1; slot <= 18; ++slot) EXPECT_EQ(g.bank.buffer[slot], -1);
    EXPECT_EQ(g.globals.levels.levelGuns, 0);
    // With every slot empty, neither starting a voice nor applying levels may add to the log.
    startGunVoice(g);
    applySoundLevels(g);
    EXPECT_EQ(m.sound.log, Log{"create failed"});
}

struct PoolCase {
    const char* name;
    void (*start)(Game&);
    // The torpedo voices are not contiguous: the first is buffer 5 and the others are 8 to 10,
    // with the theme and the fighter sound between them.
    std::array<int, 4> buffers;  // the pool's voices in order, as loaded
};
void PrintTo(const PoolCase& c, std::ostream* os) { *os << c.name; }

class SoundPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(SoundPoolTest, FiveQuickShotsStartFourVoicesAndTheFifthIsSilent) {
    const PoolCase& c = GetParam();
    FakeMachine m;
    writeSoundFiles(m);
    Game& g = m.start();
    m.sound.log.clear();

    // No time passes between the shots, so the first four voices are still playing at the fifth,
    // which must not restart or cut off any of them.
    for (int shot = 0; shot < 5; ++shot) c.start(g);
    Log expected;
    for (int b : c.buffers) expected.push_back("play " + std::to_string(b));
    EXPECT_EQ(m.sound.log, expected);

    // Once voice 3 has finished it is the first idle one again.
    m.sound.log.clear();
    m.sound.buffers[static_cast<std::size_t>(c.buffers[2])].playing = false;
    c.start(g);
    EXPECT_EQ(m.sound.log, Log{"play " + std::to_string(c.buffers[2])});
}

INSTANTIATE_TEST_SUITE_P(Pools, SoundPoolTest,
                         ::testing::Values(PoolCase{"Guns", &startGunVoice, {0, 1, 2, 3}},
                                           PoolCase{"Torpedoes", &startTorpedoVoice, {5, 8, 9, 10}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(applySoundLevels, ResetsEveryBufferThenAppliesTheLevelsInItsOrder) {
    FakeMachine m;
    writeSoundFiles(m);
    Game& g = m.start();
    Levels& lv = g.globals.levels;
    // Clears the defaults that start stored, so the values below are the only ones in effect.
    lv = Levels{};
    lv.levelTheme = -100;
    lv.levelCantina = -200;
    lv.levelGuns = -300;
    lv.levelPhaser = -400;
    lv.levelTorpedo = -500;
    lv.levelExplosion = -600;
    lv.levelFighter = 0;  // not set: stays at full volume
    lv.levelComputer = 50;
    lv.levelDroid = -900;
    m.speech.currentVolume = 77;
    m.sound.log.clear();

    applySoundLevels(g);

    Log expected;
    // The first pass sets full volume on all fourteen buffers, including those that get a level
    // afterwards.
    for (int b = 0; b < 14; ++b) expected.push_back("volume " + std::to_string(b) + " 0");
    // The second pass follows buffer order, not the order of the level fields. Buffer 7 is absent
    // because a level of 0 is skipped.
    for (const char* step : {"0 -300", "1 -300", "2 -300", "3 -300", "4 -600", "5 -500", "6 -100", "8 -500",
                             "9 -500", "10 -500", "11 -400", "12 -200", "13 -900"}) {
        expected.push_back(std::string("volume ") + step);
    }
    EXPECT_EQ(m.sound.log, expected);
    // Start had set this buffer to -500, so 0 shows that the reset pass removes an old volume when
    // its level is unset.
    EXPECT_EQ(m.sound.buffers[7].volume, 0);
    EXPECT_EQ(m.speech.currentVolume, 77) << "the speech volume is not SetVol's business";
}

TEST(MusicMenu, UntickingStopsTheThemeAndTickingLoopsItAgainLeavingTheCantinaAlone) {
    FakeMachine m;
    writeSoundFiles(m);
    Game& g = m.start();
    m.sound.log.clear();

    // Music is ticked by default and the theme is already looping, so the first click unticks it.
    onMenuClicked(g, MenuId::music);
    EXPECT_FALSE(g.window.menu.music.Checked);
    EXPECT_FALSE(isPlaying(g, sndTheme));
    onMenuClicked(g, MenuId::music);
    EXPECT_TRUE(g.window.menu.music.Checked);
    EXPECT_TRUE(isPlaying(g, sndTheme));
    // An exact log also proves that no other buffer was stopped or started and that the theme was
    // not loaded again.
    EXPECT_EQ(m.sound.log, (Log{"stop 6", "loop 6"}));
}

}  // namespace
}  // namespace sc
