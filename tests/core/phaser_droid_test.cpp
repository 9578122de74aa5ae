/*
 * Plays out phaser shots and droid missions in battles built afresh, and checks what a player
 * would notice: score, visible sprites and sounds. Phaser tests either let the battle's ticks
 * blink the beam or call resolvePhaserHits straight after firing, which settles a single blink.
 * The droid's laser keeps its lock in the window as a target index, two flags and a tick count:
 * fireDroidLaser picks the target and raises a flag, and the seventh call of resolveDroidLaser
 * settles it. Some tests set that lock by hand to reach states that are hard to fly into.
 * Positions are in twips, and a target destroyed here is worth 100.
 */
#include <gtest/gtest.h>

#include "game/PhaserAndDroid.h"
#include "tests/core/battle_fixture.h"
#include "weapons/DroidLaser.h"
#include "weapons/DroidLaunch.h"
#include "weapons/Phaser.h"

using sc::testing::Battle;

namespace {

TEST(blinkPhaser, ShowsTheBeamAfterEvenTicksAndEndsOnTheTenth) {
    Battle b;
    sc::firePhaser(b.g);
    EXPECT_EQ(b.plays(sc::sndPhaser), 1);
    // The loop runs two ticks past the end to show that the beam, lit on ticks 2, 4, 6 and 8, does
    // not come back once the count has returned to zero.
    for (int tick = 1; tick <= 12; ++tick) {
        b.ticks(1);
        const bool shown = tick <= 8 && tick % 2 == 0;
        EXPECT_EQ(b.g.window.phaserBeam.Visible, shown) << "tick " << tick;
    }
    EXPECT_EQ(b.g.window.phaserBlinkCount, 0);
}

TEST(blinkPhaser, WhilePausedTheBeamBlinksOutWithoutDestroyingAnything) {
    Battle b;
    b.g.globals.paused = true;
    const sc::Sprite& beam = b.g.window.phaserBeam;
    // The fighter's left edge is on the beam and its lower edge 600 below the beam's top, a place
    // that counts as a hit in the table of the next test, so its survival here comes from the
    // pause.
    sc::Sprite& f = b.fighter(0, beam.Left, beam.Top + 600 - 3360);
    sc::firePhaser(b.g);
    b.ticks(10);
    EXPECT_TRUE(f.Visible);
    EXPECT_EQ(b.score(), "0");
    EXPECT_FALSE(beam.Visible);
    EXPECT_EQ(b.g.window.phaserBlinkCount, 0);
}

// dx: fighter Left minus beam Left; bottom: fighter's lower edge minus beam Top.
TEST(resolvePhaserHits, RealFightersNeedTheBeamInsideThemFakeOnesHave800TwipsOfMargin) {
    struct Case {
        bool fake;
        float dx, bottom;
        bool hit;
    };
    // A real fighter 3375 wide is hit at dx -3375 and 0, with the beam between its sides, ends
    // included. A fake one 375 wide gains 800 on both sides, so its range is -1175 to 800. In
    // height, the lower edge may be 0 to 1200 below the beam's top. Pairs such as 1200 and 1201
    // stand on either side of a limit.
    const Case cases[] = {
        {false, 100, 600, false}, {true, 100, 600, true},   {false, 0, 600, true},     {false, -3375, 600, true},
        {false, -3376, 600, false}, {true, 800, 600, true}, {true, 801, 600, false},   {true, -1175, 600, true},
        {false, 0, 1200, true},   {false, 0, 1201, false},  {true, 0, 0, true},        {true, 0, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "fake " << c.fake << " dx " << c.dx << " bottom " << c.bottom);
        Battle b;
        b.g.window.menu.fakeFighters.Checked = c.fake;
        const sc::Sprite& beam = b.g.window.phaserBeam;
        sc::Sprite& slot = sc::fighterSlot(b.g.window, 6);
        slot.Width = c.fake ? 375 : 3375;
        slot.Height = c.fake ? 255 : 3360;
        // The size is set first because Top is worked out from it: a lower edge of 600 on a real
        // fighter puts its top 2760 above the beam's top (600 - 3360).
        b.fighter(6, beam.Left + c.dx, beam.Top + c.bottom - slot.Height);
        sc::firePhaser(b.g);
        sc::resolvePhaserHits(b.g);
        EXPECT_EQ(b.score(), c.hit ? "100" : "0");
        EXPECT_EQ(slot.Visible, !c.hit);
        EXPECT_EQ(beam.Visible, !c.hit);
    }
}

TEST(resolvePhaserHits, OneBlinkTakesAtMostOneRealFighterButEveryFakeOne) {
    struct Case {
        bool fake;
        const char* score;
    };
    for (const Case& c : {Case{false, "100"}, Case{true, "300"}}) {
        SCOPED_TRACE(c.fake);
        Battle b;
        b.g.window.menu.fakeFighters.Checked = c.fake;
        const sc::Sprite& beam = b.g.window.phaserBeam;
        for (int i : {0, 1, 10}) {
            sc::Sprite& s = sc::fighterSlot(b.g.window, i);
            // All three slots overlap the beam, so the score tells how many were taken: 100 for
            // one, 300 for three.
            b.fighter(i, beam.Left - 10, beam.Top + 100 - s.Height);
        }
        sc::firePhaser(b.g);
        sc::resolvePhaserHits(b.g);
        EXPECT_EQ(b.score(), c.score);
    }
}

TEST(resolvePhaserHits, AsteroidsAreTestedOnlyWhileTheBeamIsStillUp) {
    Battle b;
    const sc::Sprite& beam = b.g.window.phaserBeam;
    sc::Sprite& rock = b.asteroid(5, beam.Left - 10, beam.Top + 5000);  // far below: only its lower edge counts
    b.g.window.asteroidWarned = true;
    b.g.window.asteroidWidth[5] = 700;
    sc::firePhaser(b.g);
    sc::resolvePhaserHits(b.g);
    EXPECT_FALSE(rock.Visible);
    EXPECT_EQ(b.score(), "100");
    EXPECT_TRUE(b.g.window.asteroidWarned);  // the beam leaves warning and size alone
    EXPECT_EQ(b.g.window.asteroidWidth[5], 700);

    // A fresh battle keeps the first score out of this one. The fighter is hit first and puts the
    // beam out, so the asteroid survives although it lies across the beam.
    Battle c;
    const sc::Sprite& beam2 = c.g.window.phaserBeam;
    sc::Sprite& f = c.fighter(0, beam2.Left - 10, beam2.Top + 100 - 3360);
    sc::Sprite& rock2 = c.asteroid(5, beam2.Left - 10, beam2.Top);
    sc::firePhaser(c.g);
    sc::resolvePhaserHits(c.g);
    EXPECT_FALSE(f.Visible);
    EXPECT_TRUE(rock2.Visible);
}

TEST(DroidLaser, AimsAtTheFirstVisibleTargetAsteroidIBeforeFighterI) {
    struct Case {
        const char* name;
        std::vector<int> asteroids, fighters;
        int index;
        bool onAsteroid, onFighter;
    };
    // Slots are searched by index, so fighter 2 beats asteroid 4, and 12 beats 15 whatever order
    // they were placed in. With nothing visible the index is 0, which is also a real slot, so the
    // two flags and not the index tell whether there is a lock.
    const Case cases[] = {
        {"fighter 2 before asteroid 4", {4}, {2}, 2, false, true},
        {"asteroid 3 before fighter 3", {3}, {3}, 3, true, false},
        {"high fighters last", {}, {15, 12}, 12, false, true},
        {"nothing visible", {}, {}, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        sc::Cockpit& f = b.g.window;
        f.droid.Left = 4000;
        f.droid.Top = 5000;
        for (int i : c.asteroids) b.asteroid(i, 1000.0f * i, 2000);
        for (int i : c.fighters) b.fighter(i, 500.0f * i, 3000);
        sc::fireDroidLaser(b.g);
        EXPECT_EQ(f.laserTargetIndex, c.index);
        EXPECT_EQ(f.laserOnAsteroid, c.onAsteroid);
        EXPECT_EQ(f.laserOnFighter, c.onFighter);
        EXPECT_EQ(f.beamLines(9).Visible, c.onAsteroid || c.onFighter);
        if (c.onFighter || c.onAsteroid) {
            const sc::Sprite& t = c.onFighter ? sc::fighterSlot(f, c.index) : sc::asteroidSlot(f, c.index);
            // The line starts on the droid's right edge, 100 below its top (5000 + 100), and ends
            // halfway down the target's left edge.
            EXPECT_FLOAT_EQ(f.beamLines(9).X1, 4000 + f.droid.Width);
            EXPECT_FLOAT_EQ(f.beamLines(9).Y1, 5100);
            EXPECT_FLOAT_EQ(f.beamLines(9).X2, t.Left);
            EXPECT_FLOAT_EQ(f.beamLines(9).Y2, t.Top + t.Height / 2);
        }
    }
}

TEST(DroidMission, FromItsLaunchTheDroidFlies151TicksAnd7550TwipsRight) {
    Battle b;
    sc::sendDroid(b.g);
    sc::Sprite& droid = b.g.window.droid;
    ASSERT_TRUE(b.g.window.droidOnMission);
    EXPECT_FLOAT_EQ(droid.Left, 4000);
    EXPECT_FLOAT_EQ(droid.Top, b.g.window.lowerPanel.Top);
    EXPECT_GE(droid.Width, 2100);
    EXPECT_EQ(b.plays(sc::sndDroid), 1);
    int ticks = 0;
    // The cap of 1000 ends the loop even if the mission does not, and the count then fails. At 50
    // twips a tick, 151 ticks carry the droid from 4000 to 11550.
    while (b.g.window.droidOnMission && ticks < 1000) {
        b.ticks(1);
        ++ticks;
    }
    EXPECT_EQ(ticks, 151);
    EXPECT_FALSE(droid.Visible);
    EXPECT_FLOAT_EQ(droid.Left, 4000 + 151 * 50);
    EXPECT_FLOAT_EQ(droid.Top, 11520 / 2 - 400);

    // The next launch grows the shrunken droid back to its full size.
    b.g.window.droidCooldown = 0;
    sc::sendDroid(b.g);
    EXPECT_GE(droid.Width, 2100);
    // Growth may overshoot the full width by less than 5 per cent, so anything under 2205 is
    // accepted.
    EXPECT_LT(droid.Width, 2100 * 1.05);
    EXPECT_TRUE(droid.Visible);
}

// The first lock is taken on the launch's first tick, so targets fall on ticks 8, 15, 22; pausing
// does not stop the droid.
TEST(DroidMission, EverySeventhTickOfALockDestroysTheThenLockedTarget) {
    struct Row {
        int tick;
        const char* score;
    };
    // Each pair of rows reads the score on the tick before a hit and on the hit itself. The ticks
    // are totals since the launch, so the loop runs the differences: 7, 1, 6, 1, 6, 1.
    const Row rows[] = {{7, "0"}, {8, "100"}, {14, "100"}, {15, "200"}, {21, "200"}, {22, "300"}};
    for (bool paused : {false, true}) {
        SCOPED_TRACE(paused);
        Battle b;
        b.g.globals.paused = paused;
        for (int i : {0, 1, 2}) b.fighter(i, 8000.0f + 500 * i, 2000);
        sc::sendDroid(b.g);
        int done = 0;
        for (const Row& r : rows) {
            b.ticks(r.tick - done);
            done = r.tick;
            EXPECT_EQ(b.score(), r.score) << "tick " << r.tick;
        }
        EXPECT_FALSE(b.g.window.fighters(2).Visible);
        EXPECT_EQ(b.g.window.statusLabel.caption.find("Death"), std::string::npos);
    }
}

TEST(resolveDroidLaser, ALockResolvesEvenWhenItsTargetIsAlreadyGone) {
    Battle b;
    sc::Sprite& rock = b.asteroid(3, 2000, 2000);
    rock.Visible = false;  // a torpedo got it first
    b.g.window.laserOnAsteroid = true;
    b.g.window.laserTargetIndex = 3;
    // Six calls only count; the seventh scores. The explosion then appears 300 left of the rock
    // (2000 - 300 = 1700), so a hidden target still gives its position.
    for (int i = 0; i < 6; ++i) sc::resolveDroidLaser(b.g);
    EXPECT_EQ(b.score(), "0");
    sc::resolveDroidLaser(b.g);
    EXPECT_EQ(b.score(), "100");
    EXPECT_FALSE(b.g.window.laserOnAsteroid);
    EXPECT_EQ(b.g.window.laserTickCount, 0);
    EXPECT_FLOAT_EQ(b.g.window.smallExplosion.Left, 1700);
}

TEST(resolveDroidLaser, AnAsteroidLockLeftOnAFightersSlotStillSoundsFlashesAndScores) {
    // The lock moved on to fighter 15 while the asteroid flag stayed up: slot 15 is past the ten
    // asteroids, so only the statements that touch the asteroid fail.
    Battle b;
    sc::Sprite& blast = b.g.window.smallExplosion;
    // These two values mark where the blast was. Moving it needs the asteroid's position, which
    // slot 15 cannot give, so they must survive while the blast is shown.
    blast.Left = 111;
    blast.Top = 222;
    b.g.window.laserOnAsteroid = true;
    b.g.window.laserTargetIndex = 15;
    for (int i = 0; i < 7; ++i) sc::resolveDroidLaser(b.g);
    EXPECT_EQ(b.plays(sc::sndExplosion), 1);
    EXPECT_TRUE(blast.Visible);
    EXPECT_FLOAT_EQ(blast.Left, 111);
    EXPECT_FLOAT_EQ(blast.Top, 222);
    EXPECT_FALSE(b.g.window.laserOnAsteroid);
    EXPECT_FALSE(b.g.window.beamLines(9).Visible);
    EXPECT_EQ(b.score(), "100");
}

TEST(resolveDroidLaser, WithBothLocksTheFighterGoesFirstAndTheAsteroidWaits) {
    Battle b;
    sc::Sprite& f = b.fighter(2, 3000, 3000);
    sc::Sprite& rock = b.asteroid(2, 6000, 3000);
    // One index serves both flags. The first seven calls take the fighter and leave the asteroid's
    // flag up, so seven more calls on the same index reach the asteroid.
    b.g.window.laserOnAsteroid = b.g.window.laserOnFighter = true;
    b.g.window.laserTargetIndex = 2;
    for (int i = 0; i < 7; ++i) sc::resolveDroidLaser(b.g);
    EXPECT_FALSE(f.Visible);
    EXPECT_TRUE(rock.Visible);
    EXPECT_TRUE(b.g.window.laserOnAsteroid);
    for (int i = 0; i < 7; ++i) sc::resolveDroidLaser(b.g);
    EXPECT_FALSE(rock.Visible);
    EXPECT_EQ(b.score(), "200");
}

}  // namespace
