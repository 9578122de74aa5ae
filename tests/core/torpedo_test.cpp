/*
 * Follows a torpedo from launch through its climb to what it hits. fireTorpedo fills a free slot,
 * and each flight step moves it up and shrinks it. Targets are tested only once the torpedo is
 * above the line given by torpedoHitLine. The window keeps each torpedo's top and size in arrays
 * beside the sprite, and the flight goes by those arrays, so a test that places a torpedo by hand
 * must set them. Results are read from the score, the sprites, the status line and the sounds
 * played.
 */
#include <gtest/gtest.h>

#include "tests/core/battle_fixture.h"
#include "weapons/TargetDestruction.h"
#include "weapons/TorpedoFlight.h"
#include "weapons/TorpedoLaunch.h"

using sc::testing::Battle;

namespace {

TEST(TorpedoLaunch, StartsAtTheBottomCentreInTheLowestFreeSlot) {
    Battle b;
    b.g.window.torpedoes(0).Visible = true;  // slot 0 still flying
    sc::fireTorpedo(b.g);
    const sc::Sprite& t = b.g.window.torpedoes(1);
    EXPECT_TRUE(t.Visible);
    EXPECT_FLOAT_EQ(t.Left, 7580);
    // The start is 3000 above the bottom of the screen: 11520 - 3000 = 8520.
    EXPECT_FLOAT_EQ(t.Top, 8520);
    EXPECT_FLOAT_EQ(t.Width, 800);
    EXPECT_FLOAT_EQ(t.Height, 800);
    // The arrays must agree with the sprite at launch, because the first flight step counts on
    // from them.
    EXPECT_EQ(b.g.window.torpedoTop[1], 8520);
    EXPECT_EQ(b.g.window.torpedoSize[1], 800);
}

TEST(TorpedoLaunch, IsRefusedWithEverySlotFlyingOrTheControlsDamagedOrTheGameOver) {
    struct Case {
        const char* name;
        bool allFlying, damaged, gameOver, announceDamage;
        const char* phrase;
    };
    const Case cases[] = {
        {"seven in flight", true, false, false, true, ""},
        {"damaged, announced", false, true, false, true, "Torpedo control damaged"},
        {"damaged, silent", false, true, false, false, ""},
        {"game over", false, false, true, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        b.muteAnnouncer();
        for (sc::Sprite& t : b.g.window.torpedoes) t.Visible = c.allFlying;
        b.g.globals.torpedoDamaged = c.damaged;
        b.g.window.gameOver = c.gameOver;
        b.g.window.menu.announceDamage.Checked = c.announceDamage;
        // Slot 0 is free in all but the first case, so an accepted launch would show up there as a
        // new Top and a visible sprite.
        const float topBefore = b.g.window.torpedoes(0).Top;
        sc::fireTorpedo(b.g);
        EXPECT_FLOAT_EQ(b.g.window.torpedoes(0).Top, topBefore);
        EXPECT_EQ(b.g.window.torpedoes(0).Visible, c.allFlying);
        EXPECT_EQ(b.g.speechWindow.pendingPhrase, c.phrase);
    }
}

// On the 11520-twip screen the sight's lower edge plus 10 is at 6655 and the horizon line at 5360.
TEST(flyTorpedoes, ClimbsAndShrinksEachTickUntilItPassesTheHorizon) {
    // After n ticks the top is 8520 - 200 * n and the size 800 - 35 * n. Tick 10 gives 6520 and
    // 450. Tick 16 gives 5320, which is past 5360, so the torpedo is hidden, and tick 17 no longer
    // changes it.
    struct Row {
        int tick;
        float top, size;
        bool visible;
    };
    const Row rows[] = {{1, 8320, 765, true},  {9, 6720, 485, true},   {10, 6520, 450, true},
                        {15, 5520, 275, true}, {16, 5320, 240, false}, {17, 5320, 240, false}};
    Battle b;
    ASSERT_FLOAT_EQ(sc::torpedoHitLine(b.g.window), 6655);
    sc::fireTorpedo(b.g);
    int done = 0;
    for (const Row& r : rows) {
        // The ticks in the rows count from launch, so only the difference to the previous row is
        // run.
        b.ticks(r.tick - done);
        done = r.tick;
        SCOPED_TRACE(r.tick);
        const sc::Sprite& t = b.g.window.torpedoes(0);
        EXPECT_FLOAT_EQ(t.Top, r.top);
        EXPECT_FLOAT_EQ(t.Width, r.size);
        EXPECT_FLOAT_EQ(t.Height, r.size);
        EXPECT_EQ(t.Visible, r.visible);
        EXPECT_FLOAT_EQ(t.Left, 7580);
    }
}

// 800 twips shrink below 20 on the 23rd tick; the size went negative, so the sprite keeps the
// last size and place it was given.
TEST(flyTorpedoes, OnATallScreenDiesOfSmallnessKeepingItsLastDrawnSize) {
    // The extra height is needed because on the usual screen the horizon ends the flight at tick
    // 16, long before the size runs out. Here 800 - 22 * 35 leaves 30, and the next step gives -5.
    Battle b(30000, 20000);
    sc::fireTorpedo(b.g);
    b.ticks(22);
    EXPECT_TRUE(b.g.window.torpedoes(0).Visible);
    b.ticks(1);
    const sc::Sprite& t = b.g.window.torpedoes(0);
    EXPECT_FALSE(t.Visible);
    EXPECT_EQ(b.g.window.torpedoSize[0], -5);
    EXPECT_FLOAT_EQ(t.Width, 30);
    // The top is still that of tick 22, 12600, and not the 12400 of the step that ended the
    // flight.
    EXPECT_FLOAT_EQ(t.Top, 17000 - 22 * 200);
}

TEST(TorpedoHits, AFighterOnThePathIsHitOnlyAfterTheTorpedoPassesTheSight) {
    Battle b;
    b.fighter(3, 7000, 5000);  // 3375 x 3360: near the torpedo for its whole climb
    sc::fireTorpedo(b.g);
    // After 9 ticks the top is 6720, still below the line at 6655. The tenth brings it to 6520,
    // and the fighter is hit although it was near all along.
    b.ticks(9);
    EXPECT_EQ(b.score(), "0");
    EXPECT_TRUE(b.g.window.fighters(3).Visible);
    b.ticks(1);
    EXPECT_EQ(b.score(), "100");
    EXPECT_FALSE(b.g.window.fighters(3).Visible);
    EXPECT_FALSE(b.g.window.torpedoes(0).Visible);
    EXPECT_TRUE(b.g.window.smallExplosion.Visible);
    // The explosion is placed 300 left of and 300 above the fighter's corner.
    EXPECT_FLOAT_EQ(b.g.window.smallExplosion.Left, 6700);
    EXPECT_FLOAT_EQ(b.g.window.smallExplosion.Top, 4700);
    EXPECT_EQ(b.plays(sc::sndExplosion), 1);
}

// One torpedo above the line, one step of flight, everything else hidden.
struct LockCase {
    bool fake;
    const char* score;
    const char* status;
};

TEST(TorpedoHits, ALaserLockOnAFighterMakesATorpedoHitEveryFighterSlot) {
    // With the lock, slots 0 to 19 all score, hidden ones included. Real fighters give 19 * 100
    // plus 600 for slot 10, which is 2500, and fake ones give 20 * 100.
    const LockCase cases[] = {{false, "2500", "Death star destoyed 500 points"}, {true, "2000", ""}};
    for (const LockCase& c : cases) {
        SCOPED_TRACE(c.fake);
        Battle b;
        b.g.window.menu.fakeFighters.Checked = c.fake;
        b.g.window.statusLabel.caption = "";
        // Far from the torpedo's path, so a hit here can come only from the lock and not from
        // nearness.
        b.fighter(4, 100, 100);
        b.g.window.laserOnFighter = true;
        sc::Sprite& t = b.g.window.torpedoes(0);
        t.Visible = true;
        t.Left = 7580;
        // Already above the line at 6655, so the single step below is enough to reach the target
        // test.
        b.g.window.torpedoTop[0] = 6600;
        b.g.window.torpedoSize[0] = 500;
        sc::flyTorpedoes(b.g);
        EXPECT_EQ(b.score(), c.score);
        EXPECT_EQ(b.g.window.statusLabel.caption, c.status);
        for (int i = 0; i <= 19; ++i) EXPECT_FALSE(sc::fighterSlot(b.g.window, i).Visible) << i;
        // The slots are taken in rising order and each hit moves the one explosion sprite, so it
        // ends at slot 19.
        EXPECT_FLOAT_EQ(b.g.window.smallExplosion.Left, sc::fighterSlot(b.g.window, 19).Left - 300);
        EXPECT_EQ(b.plays(sc::sndExplosion), 20);
    }
}

TEST(TorpedoHits, TheDeathStarIsWorth600OnlyAsARealFighter) {
    struct Case {
        bool fake;
        const char* score;
        const char* status;
        const char* phrase;
    };
    const Case cases[] = {{false, "600", "Death star destoyed 500 points", "Death star destroyed"}, {true, "100", "", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fake);
        Battle b;
        b.muteAnnouncer();
        b.g.window.menu.fakeFighters.Checked = c.fake;
        b.g.window.statusLabel.caption = "";
        sc::fireTorpedo(b.g);
        b.fighter(10, 7000, 6000);  // near for both shapes once the torpedo is above the line
        b.ticks(10);
        EXPECT_EQ(b.score(), c.score);
        EXPECT_EQ(b.g.window.statusLabel.caption, c.status);
        EXPECT_EQ(b.g.speechWindow.pendingPhrase, c.phrase);
        // A fake fighter is drawn with separate wing lines, which must vanish along with its body.
        if (c.fake) {
            EXPECT_FALSE(b.g.window.outlineLeftWings(10).Visible);
            EXPECT_FALSE(b.g.window.outlineWingBars(10).Visible);
        }
    }
}

TEST(TorpedoHits, AFakeAsteroidIsLeftTenTwipsSquareHiddenAndNoLongerWarned) {
    Battle b;
    b.g.window.menu.fakeAsteroids.Checked = true;
    sc::Sprite& a = b.asteroid(2, 7500, 6300);
    a.Width = 400;
    a.Height = 400;
    // The warning is raised by hand so that its clearing can be seen. The stored width is set to
    // match the sprite, as a hit must shrink both.
    b.g.window.asteroidWarned = true;
    b.g.window.asteroidWidth[2] = 400;
    sc::fireTorpedo(b.g);
    b.ticks(10);  // top 6520: inside 6300..6700 and above the line
    EXPECT_EQ(b.score(), "100");
    EXPECT_FALSE(a.Visible);
    EXPECT_FLOAT_EQ(a.Width, 10);
    EXPECT_FLOAT_EQ(a.Height, 10);
    EXPECT_EQ(b.g.window.asteroidWidth[2], 10);
    EXPECT_FALSE(b.g.window.asteroidWarned);
    EXPECT_FALSE(b.g.window.torpedoes(0).Visible);
}

TEST(TorpedoHits, AnAsteroidMustContainTheTorpedoCornerWithoutMargin) {
    struct Case {
        float asteroidLeft;
        const char* score;
    };
    // The torpedo's corner is at Left 7580.
    const Case cases[] = {{7580, "100"}, {7581, "0"}, {7580 - 1290, "100"}, {7580 - 1291, "0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.asteroidLeft);
        Battle b;
        sc::Sprite& a = b.asteroid(3, c.asteroidLeft, 6300);
        a.Width = 1290;
        a.Height = 1050;
        sc::fireTorpedo(b.g);
        b.ticks(10);
        EXPECT_EQ(b.score(), c.score);
        // A missed asteroid must stay visible, so the score and the sprite have to tell the same
        // story.
        EXPECT_EQ(a.Visible, std::string(c.score) == "0");
    }
}

TEST(TorpedoHits, ATorpedoCanTakeSeveralOverlappingTargetsInOneTick) {
    Battle b;
    b.fighter(0, 7000, 6000);
    b.fighter(5, 7200, 6100);
    b.asteroid(1, 7500, 6400);
    sc::fireTorpedo(b.g);
    // Moving the stored top skips the climb, so all three targets are tested in one step.
    b.g.window.torpedoTop[0] = 6700;  // 6500 after the next step: above the line
    sc::flyTorpedoes(b.g);
    // A hit does not end the search: two fighters and one asteroid bring 100 each.
    EXPECT_EQ(b.score(), "300");
    EXPECT_FLOAT_EQ(b.g.window.smallExplosion.Left, 7200);  // the asteroid, last tested
}

}  // namespace
