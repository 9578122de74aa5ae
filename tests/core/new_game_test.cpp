/*
 * Compares the ways a battle is wiped, mostly from the same damaged state built by midFight. The
 * key resets score, clock, shields and the damage flags in globals, but leaves shots, explosions,
 * electrics and computer as they are. The menu runs the clearing of battle effects before the
 * restart, so those go as well. The clearing is also tested alone, where score, clock and shields
 * must survive it.
 */
#include <gtest/gtest.h>

#include "game/Commands.h"
#include "game/NewGame.h"
#include "speech/SpeechWindow.h"
#include "tests/core/battle_fixture.h"
#include "weapons/BattleEffects.h"
#include "weapons/TorpedoLaunch.h"

using sc::testing::Battle;

namespace {

// A game mid-fight: damage everywhere, enemies up, a torpedo and an explosion on screen.
void midFight(Battle& b) {
    sc::Cockpit& f = b.g.window;
    f.scoreLabel.caption = "900";
    f.clockLabel.caption = "75  Shields  40";
    f.shields = 40;
    b.g.globals.gunDamaged = b.g.globals.torpedoDamaged = b.g.globals.phaserDamaged = b.g.globals.navigationDamaged = true;
    f.electricalDamaged = true;
    f.computerDamaged = true;
    // A damaged computer speaks slowly at -7 while the player's own rate of 2 is kept here, ready
    // for whatever clears the damage.
    f.savedSpeechRate = 2;
    sc::setRateSlider(b.g, -7);
    f.worldMovingLeft = f.worldMovingUp = true;
    b.fighter(5, 3000, 3000);
    // Ticked only while the asteroid is placed, so that outline 3 is the body in play. With the
    // option off again, a new game must still reset the outlines and not just the kind now
    // selected.
    f.menu.fakeAsteroids.Checked = true;
    b.asteroid(3, 4000, 4000).Width = 500;
    f.menu.fakeAsteroids.Checked = false;
    f.torpedoes(2).Visible = true;
    f.smallExplosion.Visible = true;
    f.statusLabel.caption = "Gun Controls Damaged";
}

TEST(NewGame, TheKeyRestartsTheGameButLeavesShotsExplosionsAndTheComputerAlone) {
    Battle b;
    midFight(b);
    sc::Cockpit& f = b.g.window;
    sc::onKeyTyped(b.g, 'n');
    EXPECT_EQ(f.scoreLabel.caption, "0");
    EXPECT_EQ(f.clockLabel.caption, "0");
    EXPECT_EQ(f.shields, 100);
    EXPECT_EQ(f.statusLabel.caption, "New Game Started");
    EXPECT_FALSE(b.g.globals.gunDamaged || b.g.globals.torpedoDamaged || b.g.globals.phaserDamaged || b.g.globals.navigationDamaged);
    EXPECT_FALSE(f.worldMovingLeft || f.worldMovingUp);
    EXPECT_FALSE(f.fighters(5).Visible);
    // Hiding is not enough: the fighter is also moved off the view, and the asteroid below shrinks
    // from 500 back to 10, so neither starts the new game where the old one left it.
    EXPECT_FLOAT_EQ(f.fighters(5).Left, -4000);
    EXPECT_FALSE(f.asteroidOutlines(3).Visible);
    EXPECT_FLOAT_EQ(f.asteroidOutlines(3).Width, 10);
    // Left alone by a new game:
    EXPECT_TRUE(f.torpedoes(2).Visible);
    EXPECT_TRUE(f.smallExplosion.Visible);
    EXPECT_TRUE(f.electricalDamaged);
    EXPECT_TRUE(f.computerDamaged);
    EXPECT_EQ(b.g.speechWindow.rateSlider.Value, -7);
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
        sc::onMenuClicked(b.g, sc::MenuId::newGame);
        const sc::Cockpit& f = b.g.window;
        EXPECT_FALSE(f.computerDamaged);
        EXPECT_EQ(b.g.speechWindow.rateSlider.Value, c.rate);
        // The slider and the speech engine are checked apart, since moving one without the other
        // would leave the voice at the damaged rate.
        EXPECT_EQ(b.m.speech.currentRate, c.rate);
        EXPECT_FALSE(f.electricalDamaged);
        EXPECT_FALSE(f.blackoutPanel.Visible);
        EXPECT_FALSE(f.torpedoes(2).Visible);
        EXPECT_FALSE(f.smallExplosion.Visible);
        EXPECT_EQ(f.scoreLabel.caption, "0");
        EXPECT_EQ(f.shields, 100);
    }
}

TEST(NewGame, AfterAWinTheMenuStartsAFreshGameAndTheTickRunsAgain) {
    Battle b;
    sc::Cockpit& f = b.g.window;
    f.gameOver = true;
    f.gameOverLabel.Visible = true;
    f.scoreLabel.caption = "4200";
    f.clockLabel.caption = "240  Shields  55";
    f.shields = 55;
    sc::onMenuClicked(b.g, sc::MenuId::newGame);
    EXPECT_FALSE(f.gameOver);
    EXPECT_FALSE(f.gameOverLabel.Visible);
    EXPECT_EQ(f.scoreLabel.caption, "0");
    EXPECT_EQ(f.clockLabel.caption, "0");
    EXPECT_EQ(f.shields, 100);
    sc::fireTorpedo(b.g);
    b.ticks(1);
    // The torpedo only moves if the tick gets past its game over guard, so its position after one
    // tick shows that play has really resumed.
    EXPECT_FLOAT_EQ(f.torpedoes(0).Top, 8320);
}

TEST(NewGame, MusicSwitchesBackToTheThemeOnlyWhenTicked) {
    for (bool music : {true, false}) {
        Battle b;
        b.g.window.menu.music.Checked = music;
        // Puts the game in the state where the other tune is looping, so the theme can only be
        // heard if the new game starts it. With music unticked the swap must not happen, and the
        // cantina loops on.
        sc::stopSound(b.g, sc::sndTheme);
        sc::playLooping(b.g, sc::sndCantina);
        sc::startNewGame(b.g);
        EXPECT_EQ(b.loopingNow(sc::sndTheme), music);
        EXPECT_EQ(b.loopingNow(sc::sndCantina), !music);
    }
}

TEST(clearBattleEffects, EmptiesTheViewButKeepsScoreClockDamageAndTheLock) {
    Battle b;
    midFight(b);
    sc::Cockpit& f = b.g.window;
    // Clearing must not end the finished state, because it is also only the first half of the
    // menu's new game; the restart that follows is what lifts it.
    f.gameOver = true;
    f.gameOverLabel.Visible = true;
    f.droidOnMission = true;
    f.droid.Visible = true;
    f.laserOnFighter = true;
    f.beamLines(9).Visible = true;
    f.beamLines(15).Visible = true;
    f.phaserBeam.Visible = true;
    f.phaserBlinkCount = 4;
    f.asteroidWarned = true;
    sc::clearBattleEffects(b.g);
    EXPECT_FALSE(f.droidOnMission || f.droid.Visible);
    EXPECT_FALSE(f.beamLines(15).Visible);
    EXPECT_FALSE(f.fighters(5).Visible || f.torpedoes(2).Visible || f.smallExplosion.Visible);
    EXPECT_FALSE(f.electricalDamaged || f.computerDamaged);
    // Untouched:
    EXPECT_EQ(f.scoreLabel.caption, "900");
    EXPECT_EQ(f.clockLabel.caption, "75  Shields  40");
    EXPECT_EQ(f.shields, 40);
    EXPECT_TRUE(f.gameOver && f.gameOverLabel.Visible);
    EXPECT_TRUE(b.g.globals.gunDamaged && b.g.globals.navigationDamaged);
    EXPECT_TRUE(f.laserOnFighter && f.beamLines(9).Visible);
    EXPECT_TRUE(f.phaserBeam.Visible);
    EXPECT_TRUE(f.asteroidWarned);
}

}  // namespace
