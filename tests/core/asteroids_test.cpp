/*
 * Drives both kinds of asteroid, outlines in fake mode and pictures otherwise, from their start
 * through growth to a strike or a dodge. Chance is replaced by a queue of numbers that the game
 * draws in order, so a case decides every roll, and what is left in the queue tells how many draws
 * were made. bringInAsteroids rolls for hidden slots and places a rock that starts; moveAsteroids
 * grows the visible rocks and compares them with a freshly drawn limit. The sprite holds the size
 * on screen, while asteroidWidth and asteroidHeight keep a count for the slot that goes back to 10
 * on arrival.
 */
#include "hazards/Asteroids.h"

#include <gtest/gtest.h>

#include "audio/SoundBank.h"
#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

// 413 is neither 2 nor 6, the two rolls that can start a rock.
constexpr double noRoll = 0.5;  // a spawn roll of 413: nothing starts

class Asteroids : public HazardsTest {
protected:
    // Spawn rolls for slots 1..9 that start nothing.
    void quietOtherSlots() {
        // Call this after queueing the numbers for slot 0: its roll and placement are drawn before
        // slot 1 gets its roll.
        for (int i = 1; i <= 9; ++i) queueRandom({noRoll});
    }
};

// A fake asteroid starts on a roll of 2, a picture one on 6; each keeps its own placement rule.
TEST_F(Asteroids, EachModeStartsOnItsOwnRollAndPlacesTheRock) {
    struct Case {
        bool fake;
        int roll;
        bool starts;
    } cases[] = {{true, 2, true}, {true, 6, false}, {false, 6, true}, {false, 2, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.fake ? "fake" : "picture") << " roll " << c.roll);
        restart();
        Cockpit& f = g().window;
        f.menu.fakeAsteroids.Checked = c.fake;
        Sprite& rock = c.fake ? f.asteroidOutlines(0) : f.asteroids(0);
        // An odd place and size left over from earlier use, to show which of them a start
        // overwrites.
        rock.Left = -3000;
        rock.Width = 1530;
        queueRandom({drawFor(c.roll, 824)});
        // Placing a fake rock draws one number, for Top; a picture rock draws a second one for
        // Left. Both are 0.5, so their order does not matter here.
        if (c.starts) queueRandom(c.fake ? std::initializer_list<double>{0.5} : std::initializer_list<double>{0.5, 0.5});
        quietOtherSlots();
        bringInAsteroids(g());
        // An empty queue shows that slot 0 drew just what its case allows and the other nine slots
        // one roll apiece.
        EXPECT_TRUE(m().random.queue.empty());
        EXPECT_EQ(rock.Visible, c.starts);
        if (!c.starts) continue;
        EXPECT_EQ(rock.Top, 6760);  // floor(5520 * 0.5) + 4000
        EXPECT_EQ(rock.Left, c.fake ? -3000 : 11501);  // a fake rock keeps wherever steering left its slot
        EXPECT_EQ(f.asteroidWidth[0], 10);
        EXPECT_EQ(f.asteroidHeight[0], 10);
        if (c.fake) {
            EXPECT_EQ(rock.Width, 10);
            EXPECT_EQ(rock.Height, 10);
        } else {
            EXPECT_LE(rock.Width, 100);
        }
    }
}

TEST_F(Asteroids, AVisibleSlotDrawsNoRoll) {
    for (int i = 0; i <= 9; ++i) g().window.asteroids(i).Visible = true;
    // This draw would start a picture rock if any slot rolled; it has to be still in the queue
    // afterwards.
    queueRandom({drawFor(6, 824)});
    bringInAsteroids(g());
    EXPECT_EQ(m().random.queue.size(), 1u);
}

// The first asteroid of an approach lights the lamp and speaks, only with "Voice" and
// "Announce Aseteroids"; later ones come silently.
TEST_F(Asteroids, TheFirstAsteroidOfAnApproachIsAnnounced) {
    struct Case {
        bool voice, announceAsteroids, warnedBefore;
        bool warns;
    } cases[] = {
        {true, true, false, true},
        {true, true, true, false},
        {false, true, false, false},
        {true, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.voice << c.announceAsteroids << c.warnedBefore);
        restart();
        Cockpit& f = g().window;
        f.menu.fakeAsteroids.Checked = true;
        f.menu.voice.Checked = c.voice;
        f.menu.announceAsteroids.Checked = c.announceAsteroids;
        f.asteroidWarned = c.warnedBefore;
        // A roll of 2 starts the fake rock in slot 0, and 0.5 places it.
        queueRandom({drawFor(2, 824), 0.5});
        quietOtherSlots();
        bringInAsteroids(g());
        EXPECT_TRUE(f.asteroidOutlines(0).Visible);
        // The mark is set together with the warning. With voice or announcements off it stays
        // false, although a rock did appear.
        EXPECT_EQ(f.asteroidWarned, c.warns || c.warnedBefore);
        EXPECT_EQ(f.asteroidWarningLamp.Visible, c.warns);
        EXPECT_EQ(g().globals.asteroidWarningBlinks, c.warns ? 20 : 0);
        EXPECT_EQ(g().speechWindow.pendingPhrase, c.warns ? "Asteroid ahead!" : "");
    }
}

// Arrival is certain once wider than 12999; a rock strictly inside the screen less 2000 twips
// strikes, anything else has been dodged.
TEST_F(Asteroids, AnArrivingAsteroidStrikesOnlyInsideTheScreenBounds) {
    const float W = 15360, H = 11520;
    struct Case {
        float left, top;
        // The edges themselves count as outside: 0 is a dodge and 1 a strike, and across the
        // screen 13359 strikes while 13360 does not. Downwards the last striking value is 9519.
        bool strikes;
    } cases[] = {
        {1, 1, true},           {0, 5000, false},        {W - 2001, 5000, true}, {W - 2000, 5000, false},
        {5000, 0, false},       {5000, H - 2001, true},  {5000, H - 2000, false}, {-500, -500, false},
    };
    for (bool fake : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(::testing::Message() << (fake ? "fake" : "picture") << " at " << c.left << "," << c.top);
            restart();
            Cockpit& f = g().window;
            f.menu.fakeAsteroids.Checked = fake;
            f.asteroidWarned = true;
            Sprite& rock = fake ? f.asteroidOutlines(3) : f.asteroids(3);
            rock.Left = c.left, rock.Top = c.top, rock.Visible = true;
            rock.Width = 13000;
            // One growth step takes the count to 13020. With the sprite at 13000 as well, the rock
            // is past the largest limit in this one call in either mode.
            f.asteroidWidth[3] = f.asteroidHeight[3] = 12990;
            queueRandom({0.9999});  // the largest limit, 12999
            moveAsteroids(g());
            EXPECT_FALSE(rock.Visible);
            // Cleared by a strike and a dodge alike, so that the next approach is announced again.
            EXPECT_FALSE(f.asteroidWarned);
            EXPECT_EQ(f.asteroidWidth[3], 10);
            EXPECT_EQ(f.asteroidHeight[3], 10);
            EXPECT_LE(rock.Width, fake ? 10 : 100);
            EXPECT_EQ(f.hitFlash.Visible, c.strikes);
            EXPECT_EQ(f.joltActive, c.strikes);
            EXPECT_EQ(plays(sndExplosion), c.strikes ? 1 : 0);
            EXPECT_EQ(m().rumble.strikes, c.strikes ? 1 : 0) << "a dodged rock shakes nothing";
            if (c.strikes) {
                // The flash starts 1000 twips left of and above the rock, so a rock at 1 puts it
                // at -999, partly off the screen.
                EXPECT_EQ(f.hitFlash.Left, c.left - 1000);
                EXPECT_EQ(f.hitFlash.Top, c.top - 1000);
            }
        }
    }
}

// From 10 twips at +30 a tick a fake rock is 3010 wide after 100 ticks; the limit is at least 3000.
TEST_F(Asteroids, AFakeAsteroidCannotArriveBeforeItsHundredthTick) {
    Cockpit& f = g().window;
    f.menu.fakeAsteroids.Checked = true;
    Sprite& rock = f.asteroidOutlines(0);
    rock.Visible = true;
    // Well inside the striking bounds, so that the arrival shows as a flash and not as a dodge.
    rock.Left = rock.Top = 5000;
    rock.Width = rock.Height = 10;
    f.asteroidWidth[0] = f.asteroidHeight[0] = 10;
    for (int tick = 1; tick <= 99; ++tick) {
        // A limit is drawn anew at each tick, so one number has to be queued for each move.
        queueRandom({0.0});  // the smallest limit, 3000
        moveAsteroids(g());
    }
    EXPECT_TRUE(rock.Visible);
    // 10 + 99 * 30 = 2980, still under the smallest limit of 3000; the next step makes it 3010.
    EXPECT_EQ(rock.Width, 2980);
    EXPECT_EQ(rock.Height, 2980);
    queueRandom({0.0});
    moveAsteroids(g());
    EXPECT_FALSE(rock.Visible);
    EXPECT_TRUE(f.hitFlash.Visible);
}

TEST_F(Asteroids, APictureAsteroidGrowsByTwoAndAHalfPercentATick) {
    Cockpit& f = g().window;
    Sprite& rock = f.asteroids(7);
    rock.Visible = true;
    rock.Width = 1000;
    rock.Height = 800;
    f.asteroidWidth[7] = f.asteroidHeight[7] = 10;
    queueRandom({0.0});
    moveAsteroids(g());
    // Both sides grow by the same factor, 1000 * 1.025 and 800 * 1.025, which keeps the picture's
    // shape. The slot's count still goes up by the plain 30, from 10 to 40.
    EXPECT_FLOAT_EQ(rock.Width, 1025);
    EXPECT_FLOAT_EQ(rock.Height, 820);
    EXPECT_EQ(f.asteroidWidth[7], 40);
    EXPECT_TRUE(rock.Visible);
}

// Switching modes freezes the rocks of the other mode; pause and game over freeze all.
TEST_F(Asteroids, FrozenAsteroidsNeitherGrowNorDrawLimits) {
    struct Case {
        const char* name;
        void (*set)(Game&);
    } cases[] = {
        {"fake mode with picture rocks up", [](Game& g) { g.window.menu.fakeAsteroids.Checked = true; }},
        {"paused", [](Game& g) { g.globals.paused = true; }},
        {"game over", [](Game& g) { g.window.gameOver = true; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        Sprite& rock = g().window.asteroids(2);
        rock.Visible = true;
        // Wider than any limit, so a single move that was not frozen would make the rock arrive
        // and vanish.
        rock.Width = 13000;
        c.set(g());
        queueRandom({0.0});
        moveAsteroids(g());
        EXPECT_TRUE(rock.Visible);
        EXPECT_EQ(rock.Width, 13000);
        // The queued number is still there: a frozen rock must not use up a draw either.
        EXPECT_EQ(m().random.queue.size(), 1u);
    }
}

}  // namespace
}  // namespace sc::testing
