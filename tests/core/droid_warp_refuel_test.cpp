/*
 * Exercises the droid, warp and refuel actions on a started game whose time is virtual. A test
 * sets cockpit fields, calls the action, then reads back captions, the pending phrase, sprites and
 * sound counts. startWarp returns at once and needs the loop to be run afterwards, while
 * flyHomeToRefuel runs the loop itself, so anything meant to happen during a refuel has to be
 * scheduled before the call.
 */
#include <gtest/gtest.h>

#include "game/MissionClock.h"
#include "state/ScoreText.h"
#include "tests/core/battle_fixture.h"
#include "weapons/DroidLaunch.h"
#include "weapons/Refuel.h"
#include "weapons/TorpedoLaunch.h"
#include "weapons/WarpDrive.h"

using sc::testing::Battle;

namespace {

TEST(SendDroid, ASecondLaunchWithinTwentySecondsIsOnlyRefusedAndGameOverDoesNothing) {
    Battle b;
    b.muteAnnouncer();
    sc::sendDroid(b.g);
    // The 5 and the 9000 are markers. A launch would overwrite both, so finding them unchanged
    // shows that the refusal touched neither the cooldown nor the droid's position.
    b.g.window.droidCooldown = 5;
    b.g.window.droid.Left = 9000;
    sc::sendDroid(b.g);
    EXPECT_EQ(b.g.window.statusLabel.caption, "R2D2 is not back from his last mission");
    EXPECT_EQ(b.g.speechWindow.pendingPhrase, "R 2 D 2 is not back from his last mission.");
    EXPECT_EQ(b.g.window.droidCooldown, 5);
    EXPECT_FLOAT_EQ(b.g.window.droid.Left, 9000);
    EXPECT_EQ(b.plays(sc::sndDroid), 1);

    Battle over;
    over.g.window.gameOver = true;
    sc::sendDroid(over.g);
    // The call falls through without even a refusal text being checked here: cooldown and mission
    // flag keep the values of a new game.
    EXPECT_EQ(over.g.window.droidCooldown, 0);
    EXPECT_FALSE(over.g.window.droidOnMission);
}

TEST(SendDroid, ACoolDownEndedDuringAMissionRestartsWithoutASecondDroid) {
    Battle b;
    sc::sendDroid(b.g);
    // The loop is not run between the two calls, so the droid is still on its mission although the
    // cooldown reads 0. The second call then sets the cooldown back to 20 but leaves the droid at
    // 9000 and plays no launch sound.
    b.g.window.droidCooldown = 0;
    b.g.window.droid.Left = 9000;
    sc::sendDroid(b.g);
    EXPECT_EQ(b.g.window.droidCooldown, 20);
    EXPECT_FLOAT_EQ(b.g.window.droid.Left, 9000);
    EXPECT_EQ(b.plays(sc::sndDroid), 1);
}

TEST(startWarp, TakesTwentySecondsOffTheClock) {
    Battle b;
    b.muteAnnouncer();
    // The caption itself holds the clock, as the number in front of the shields text. The clock
    // counts up, so losing 20 seconds means adding them: 100 becomes 120, and the rest of the
    // caption must survive.
    b.g.window.clockLabel.caption = "100  Shields  100";
    sc::startWarp(b.g);
    EXPECT_EQ(b.g.window.clockLabel.caption, "120  Shields  100");
    EXPECT_EQ(b.g.window.warpSecondsLeft, 4);
    EXPECT_EQ(b.g.window.statusLabel.caption, "Entering Warp Speed. Lose 20 seconds");
    EXPECT_EQ(b.g.speechWindow.pendingPhrase, "Entering Warp Speed");
}

// Four clock seconds of warp: streaks, a swept view, the stars back at the end.
TEST(startWarp, SweepsTheViewForFourSecondsAndLeavesFakeAsteroidsInPlace) {
    Battle b;
    b.muteAnnouncer();
    sc::Cockpit& f = b.g.window;
    b.fighter(3, 5000, 3000);
    b.asteroid(2, 6000, 3000);
    // Outline 4 stands for a fake asteroid. Its odd position 3333 is what shows at the end that
    // the warp did not park it with the others.
    f.asteroidOutlines(4).Visible = true;
    f.asteroidOutlines(4).Left = 3333;
    f.torpedoes(1).Visible = true;
    f.hitFlash.Visible = true;
    f.clockLabel.caption = "30  Shields  100";
    sc::startWarp(b.g);

    bool streaksSeen = false, starsHidden = false;
    // Forty probes, from 0.1 to 4.0 seconds ahead, look at the screen during the warp. The flags
    // are gathered with |= because the streaks and the hidden stars need to be seen at one moment
    // at least, and both are gone again when the loop stops.
    for (int i = 1; i <= 40; ++i)
        b.m.loop.at(b.m.loop.now + 0.1 * i, [&] {
            streaksSeen |= warpStreak(f, 0).Visible && warpStreak(f, 7).Visible;
            starsHidden |= !f.stars(30).Visible;
        });
    // Six seconds outlast the four of the warp, so the closing steps have run before the checks.
    b.m.loop.runFor(6);

    EXPECT_TRUE(streaksSeen);
    EXPECT_TRUE(starsHidden);
    EXPECT_EQ(f.warpSecondsLeft, 0);
    for (int k = 0; k <= 7; ++k) EXPECT_FALSE(warpStreak(f, k).Visible);
    // 77 rounds of 100 twips from the centre of a 15360-twip screen.
    EXPECT_FLOAT_EQ(warpStreak(f, 0).X1, 7680 - 7700);
    // This end of streak 7 moves 50 twips a round, half the pace of streak 0 above: 5460 + 3850 =
    // 9310.
    EXPECT_FLOAT_EQ(warpStreak(f, 7).Y1, 5460 + 77 * 50);
    for (const sc::Sprite& star : f.stars) EXPECT_TRUE(star.Visible);
    EXPECT_FALSE(f.fighters(3).Visible);
    // Fighters and asteroids are hidden and also parked at -4000, left of the screen. The outline
    // of slot 3 is moved too, although it was not set up here.
    EXPECT_FLOAT_EQ(f.fighters(3).Left, -4000);
    EXPECT_FLOAT_EQ(f.fighterOutlines(3).Left, -4000);
    EXPECT_FALSE(f.asteroids(2).Visible);
    EXPECT_FLOAT_EQ(f.asteroids(2).Left, -4000);
    EXPECT_TRUE(f.asteroidOutlines(4).Visible);
    EXPECT_FLOAT_EQ(f.asteroidOutlines(4).Left, 3333);
    EXPECT_FALSE(f.torpedoes(1).Visible);
    EXPECT_FALSE(f.hitFlash.Visible);
    EXPECT_EQ(f.statusLabel.caption, "Exiting Warp Speed");
    EXPECT_EQ(b.g.speechWindow.pendingPhrase, "Exiting Warp speed");
}

TEST(flyHomeToRefuel, IsRefusedWhenItWouldEndTheMissionOrTheShieldsAreAbove80) {
    struct Case {
        int clock, shields;
        bool refused;
    };
    // Both limits are inclusive: clock 200 with shields 80 is accepted, while one more on either
    // side is refused.
    const Case cases[] = {{200, 80, false}, {201, 80, true}, {100, 81, true}, {100, 30, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.clock << " " << c.shields);
        Battle b;
        b.muteAnnouncer();
        b.g.window.clockLabel.caption = std::to_string(c.clock);
        b.g.window.shields = static_cast<std::int16_t>(c.shields);
        const double start = b.m.loop.now;
        if (c.refused) {
            sc::flyHomeToRefuel(b.g);
            EXPECT_EQ(b.g.window.statusLabel.caption, "Can not refuel at this time");
            EXPECT_EQ(b.g.speechWindow.pendingPhrase, "Can not refuel at this time");
            // A refusal returns without running the loop, so virtual time stands still. An
            // accepted call comes back only after the whole run, more than 13 virtual seconds
            // later.
            EXPECT_EQ(b.m.loop.now, start);
        } else {
            sc::flyHomeToRefuel(b.g);
            EXPECT_GT(b.m.loop.now - start, 13);
        }
        // Either way the cantina tune has taken over from the theme.
        EXPECT_EQ(b.loopingNow(sc::sndCantina), c.refused);
        // After a refusal the cantina tune is looping and the theme is not. After a completed run
        // it is the other way round.
        EXPECT_EQ(b.loopingNow(sc::sndTheme), !c.refused);
    }
}

TEST(flyHomeToRefuel, RaisesTheShieldsBy20UpTo100) {
    struct Case {
        int before, after;
    };
    // 80 is the highest value that is accepted, so a full 20 on top of it lands exactly on 100.
    for (const Case& c : {Case{80, 100}, Case{30, 50}, Case{75, 95}}) {
        Battle b;
        b.g.window.clockLabel.caption = "10";
        b.g.window.shields = static_cast<std::int16_t>(c.before);
        sc::flyHomeToRefuel(b.g);
        EXPECT_EQ(b.g.window.shields, c.after) << c.before;
    }
}

// The whole run in virtual time, with the clock and the tick going on around it.
TEST(flyHomeToRefuel, RunsAboutFourteenSecondsWithTheTickIdleAndEndsInAWarp) {
    Battle b;
    sc::Cockpit& f = b.g.window;
    f.clockLabel.caption = "200  Shields  40";
    f.shields = 40;
    f.electricalDamaged = true;
    b.fighter(1, 4000, 3000);
    std::vector<std::string> statuses;
    bool tickIdle = true, torpedoLaunched = false;
    double start = b.m.loop.now;
    // Probes every 0.05 seconds reach 20 seconds ahead, well past the end of the run. They note a
    // status only when it changes, and watch the torpedo only while the refuel is going on.
    for (int i = 1; i <= 400; ++i)
        b.m.loop.at(start + 0.05 * i, [&] {
            if (statuses.empty() || statuses.back() != f.statusLabel.caption) statuses.push_back(f.statusLabel.caption);
            // 8520 is the height at which the torpedo hangs after its launch. If the tick were
            // still moving things, Top would change and tickIdle would drop to false for good.
            if (f.refuelling && torpedoLaunched) tickIdle &= f.torpedoes(0).Visible && f.torpedoes(0).Top == 8520;
        });
    // A torpedo launched mid-refuel hangs still; a second "r" does not start a second run.
    b.m.loop.at(start + 3.01, [&] {
        sc::fireTorpedo(b.g);
        torpedoLaunched = true;
    });
    // This call comes from inside the first one, which is running the loop. A second run would
    // stretch the measured time and repeat status texts, and both are checked below.
    b.m.loop.at(start + 4.01, [&] { sc::flyHomeToRefuel(b.g); });
    sc::flyHomeToRefuel(b.g);
    const double took = b.m.loop.now - start;

    EXPECT_GT(took, 13.9);
    EXPECT_LT(took, 14.3);
    EXPECT_TRUE(tickIdle);
    EXPECT_FALSE(f.refuelling);
    EXPECT_FALSE(f.electricalDamaged);  // the clearing at the start repairs it
    EXPECT_FALSE(f.fighters(1).Visible);
    EXPECT_EQ(f.shields, 60);
    // The run ends by starting a warp, not by waiting for it, so all four warp seconds are still
    // to come.
    EXPECT_EQ(f.warpSecondsLeft, 4);
    // The clock kept counting, and the final warp added 20 on top.
    const long long clock = sc::clockValue(b.g);
    EXPECT_GE(clock, 200 + 13 + 20);
    EXPECT_LE(clock, 200 + 15 + 20);
    const std::vector<std::string> expected = {"Slowing to him pulse", "Approaching Earth", "Refueling ship leaving earth",
                                               "Fuel and shields replenished", "Entering Warp Speed. Lose 20 seconds"};
    // The last status may be set after the final probe has run, so it is added by hand. The loop
    // below drops it again if a probe had already seen it.
    statuses.push_back(f.statusLabel.caption);
    std::vector<std::string> seen;
    for (const std::string& s : statuses)
        if (seen.empty() || seen.back() != s) seen.push_back(s);
    EXPECT_EQ(seen, expected);
    EXPECT_FALSE(f.earth.Visible);
    EXPECT_FALSE(f.tanker.Visible);
}

}  // namespace
