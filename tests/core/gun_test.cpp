/*
 * Fires the gun at targets placed relative to the sight and checks score, visibility and sound.
 * Fighters count as hit by their top-left corner alone, asteroids also when they cover the sight's
 * corner. One shot works through all targets, so later ones can overwrite what earlier ones
 * displayed.
 */
#include <gtest/gtest.h>

#include "tests/core/battle_fixture.h"
#include "weapons/Gun.h"

using sc::testing::Battle;

namespace {

// Positions are relative to the sight's top-left corner; the sight is 2175 x 2145.
TEST(Gun, HitsFightersByTheirCornerAndAsteroidsByEitherOverlap) {
    // The edges belong to the sight: 2175 hits and 2176 misses. The same offset of -100, -100
    // separates the two rules, as it misses for a fighter and hits for an asteroid.
    struct Case {
        const char* name;
        bool asteroid;
        float dx, dy;
        bool hit;
    };
    const Case cases[] = {
        {"fighter corner on the right and bottom edges", false, 2175, 2145, true},
        {"fighter corner a twip further right", false, 2176, 0, false},
        {"fighter corner a twip above", false, 0, -1, false},
        {"big fighter covering the whole sight", false, -100, -100, false},
        {"asteroid corner inside", true, 1000, 1000, true},
        {"asteroid covering the sight's corner", true, -100, -100, true},
        {"asteroid beside the sight", true, -1400, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        const sc::Sprite& sight = b.g.window.gunSight;
        sc::Sprite& t = c.asteroid ? b.asteroid(4, sight.Left + c.dx, sight.Top + c.dy)
                                   : b.fighter(4, sight.Left + c.dx, sight.Top + c.dy);
        sc::fireGun(b.g);
        EXPECT_EQ(b.score(), c.hit ? "100" : "0");
        EXPECT_EQ(t.Visible, !c.hit);
        EXPECT_EQ(b.plays(sc::sndExplosion), c.hit ? 1 : 0);
    }
}

TEST(Gun, OneShotTakesEveryTargetUnderTheSightFightersLast) {
    Battle b;
    b.muteAnnouncer();
    // The score is kept in the caption, so a negative start checks that the sign is read back.
    b.g.window.scoreLabel.caption = "-50";
    sc::Sprite& rock = b.asteroid(7, b.g.window.gunSight.Left + 5, b.g.window.gunSight.Top + 5);
    b.g.window.asteroidWidth[7] = 900;
    b.fighterUnderSight(10);
    sc::Sprite& last = b.fighterUnderSight(12);
    // Shifted by 20 so that its explosion can be told from that of slot 10.
    last.Left += 20;
    sc::fireGun(b.g);
    EXPECT_EQ(b.score(), "750");  // -50 + 100 + 600 + 100
    // Slot 12 is destroyed later but leaves the status text and the phrase of slot 10 standing.
    EXPECT_EQ(b.g.window.statusLabel.caption, "Death star destoyed 500 points");
    EXPECT_EQ(b.g.speechWindow.pendingPhrase, "Death star destroyed");
    EXPECT_FLOAT_EQ(b.g.window.smallExplosion.Left, last.Left - 300);
    EXPECT_FALSE(rock.Visible);
    // A destroyed asteroid also has its stored width reset, here from 900 to 10.
    EXPECT_EQ(b.g.window.asteroidWidth[7], 10);
}

TEST(Gun, DoesNothingOnceTheGameIsOverButFiresWhilePaused) {
    for (bool over : {true, false}) {
        Battle b;
        // Paused stays set in both rounds, so gameOver alone makes the difference between 0 and
        // 100.
        b.g.globals.paused = true;
        b.g.window.gameOver = over;
        b.fighterUnderSight(3);
        sc::fireGun(b.g);
        EXPECT_EQ(b.score(), over ? "0" : "100");
    }
}

}  // namespace
