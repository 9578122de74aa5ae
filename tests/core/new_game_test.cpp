#include <gtest/gtest.h>

#include "game/NewGame.h"
#include "speech/SpeechWindow.h"
#include "tests/core/battle_fixture.h"
#include "weapons/Commands.h"
#include "weapons/TorpedoLaunch.h"

using sc::testing::Battle;

namespace {

// A game mid-fight: damage everywhere, enemies up, a torpedo and an explosion on screen.
void midFight(Battle& b) {
    sc::Form1& f = b.g.window;
    f.Label1.caption = "900";
    f.Label2.caption = "75  Shields  40";
    f.shields = 40;
    b.g.globals.gunDamaged = b.g.globals.torpedoDamaged = b.g.globals.phaserDamaged = b.g.globals.navigationDamaged = true;
    f.electricalDamaged = true;
    f.computerDamaged = true;
    f.savedSpeechRate = 2;
    sc::setRateSlider(b.g, -7);
    f.worldMovingLeft = f.worldMovingUp = true;
    b.fighter(5, 3000, 3000);
    f.menu.FakeA.Checked = true;
    b.asteroid(3, 4000, 4000).Width = 500;
    f.menu.FakeA.Checked = false;
    f.Shape3(2).Visible = true;
    f.Picture8.Visible = true;
    f.Label5.caption = "Gun Controls Damaged";
}

TEST(NewGame, TheKeyRestartsTheGameButLeavesShotsExplosionsAndTheComputerAlone) {
    Battle b;
    midFight(b);
    sc::Form1& f = b.g.window;
    sc::KyDown(b.g, 'n');
    EXPECT_EQ(f.Label1.caption, "0");
    EXPECT_EQ(f.Label2.caption, "0");
    EXPECT_EQ(f.shields, 100);
    EXPECT_EQ(f.Label5.caption, "New Game Started");
    EXPECT_FALSE(b.g.globals.gunDamaged || b.g.globals.torpedoDamaged || b.g.globals.phaserDamaged || b.g.globals.navigationDamaged);
    EXPECT_FALSE(f.worldMovingLeft || f.worldMovingUp);
    EXPECT_FALSE(f.Picture6(5).Visible);
    EXPECT_FLOAT_EQ(f.Picture6(5).Left, -4000);
    EXPECT_FALSE(f.Shape1(3).Visible);
    EXPECT_FLOAT_EQ(f.Shape1(3).Width, 10);
    // Left alone by a new game:
    EXPECT_TRUE(f.Shape3(2).Visible);
    EXPECT_TRUE(f.Picture8.Visible);
    EXPECT_TRUE(f.electricalDamaged);
    EXPECT_TRUE(f.computerDamaged);
    EXPECT_EQ(b.g.speechWindow.RateSldr.Value, -7);
}

TEST(NewGame, TheMenuClearsFirstAndSoRestoresTheSpeechRate) {
    struct Case {
        int saved, rate;
    };
    // A rate saved below 0 comes back as 0.
    for (const Case& c : {Case{2, 2}, Case{-3, 0}}) {
        SCOPED_TRACE(c.saved);
        Battle b;
        midFight(b);
        b.g.window.savedSpeechRate = static_cast<std::int16_t>(c.saved);
        sc::MenuClick(b.g, sc::MenuId::NGame);
        const sc::Form1& f = b.g.window;
        EXPECT_FALSE(f.computerDamaged);
        EXPECT_EQ(b.g.speechWindow.RateSldr.Value, c.rate);
        EXPECT_EQ(b.m.speech.currentRate, c.rate);
        EXPECT_FALSE(f.electricalDamaged);
        EXPECT_FALSE(f.Picture13.Visible);
        EXPECT_FALSE(f.Shape3(2).Visible);
        EXPECT_FALSE(f.Picture8.Visible);
        EXPECT_EQ(f.Label1.caption, "0");
        EXPECT_EQ(f.shields, 100);
    }
}

TEST(NewGame, AfterAWinTheMenuStartsAFreshGameAndTheTickRunsAgain) {
    Battle b;
    sc::Form1& f = b.g.window;
    f.gameOver = true;
    f.Label3.Visible = true;
    f.Label1.caption = "4200";
    f.Label2.caption = "240  Shields  55";
    f.shields = 55;
    sc::MenuClick(b.g, sc::MenuId::NGame);
    EXPECT_FALSE(f.gameOver);
    EXPECT_FALSE(f.Label3.Visible);
    EXPECT_EQ(f.Label1.caption, "0");
    EXPECT_EQ(f.Label2.caption, "0");
    EXPECT_EQ(f.shields, 100);
    sc::FireRocket(b.g);
    b.ticks(1);
    EXPECT_FLOAT_EQ(f.Shape3(0).Top, 8320);
}

TEST(NewGame, MusicSwitchesBackToTheThemeOnlyWhenTicked) {
    for (bool music : {true, false}) {
        Battle b;
        b.g.window.menu.Mus.Checked = music;
        sc::stopSound(b.g, sc::sndTheme);
        sc::playLooping(b.g, sc::sndCantina);
        sc::NwGame(b.g);
        EXPECT_EQ(b.loopingNow(sc::sndTheme), music);
        EXPECT_EQ(b.loopingNow(sc::sndCantina), !music);
    }
}

TEST(ClearAll, EmptiesTheViewButKeepsScoreClockDamageAndTheLock) {
    Battle b;
    midFight(b);
    sc::Form1& f = b.g.window;
    f.gameOver = true;
    f.Label3.Visible = true;
    f.r2d2OnMission = true;
    f.Picture14.Visible = true;
    f.laserOnFighter = true;
    f.Line4(9).Visible = true;
    f.Line4(15).Visible = true;
    f.Picture10.Visible = true;
    f.phaserBlinkCount = 4;
    f.asteroidWarned = true;
    sc::ClearAll(b.g);
    EXPECT_FALSE(f.r2d2OnMission || f.Picture14.Visible);
    EXPECT_FALSE(f.Line4(15).Visible);
    EXPECT_FALSE(f.Picture6(5).Visible || f.Shape3(2).Visible || f.Picture8.Visible);
    EXPECT_FALSE(f.electricalDamaged || f.computerDamaged);
    // Untouched:
    EXPECT_EQ(f.Label1.caption, "900");
    EXPECT_EQ(f.Label2.caption, "75  Shields  40");
    EXPECT_EQ(f.shields, 40);
    EXPECT_TRUE(f.gameOver && f.Label3.Visible);
    EXPECT_TRUE(b.g.globals.gunDamaged && b.g.globals.navigationDamaged);
    EXPECT_TRUE(f.laserOnFighter && f.Line4(9).Visible);
    EXPECT_TRUE(f.Picture10.Visible);
    EXPECT_TRUE(f.asteroidWarned);
}

}  // namespace
