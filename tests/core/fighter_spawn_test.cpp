/*
 * Scripts the random numbers that spawnFighter consumes and checks which fighters appear, where,
 * and what is announced. A call draws the count once, then for each pass a slot, a horizontal
 * position and a vertical one; centre slots skip the horizontal draw. The queue has to follow that
 * order exactly, since one number too many or too few shifts the meaning of those behind it. The
 * last tests cover the loops that shrink a grown picture back to its entry size.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "hazards/Fighters.h"
#include "state/ScalePicture.h"
#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

constexpr double oneFighter = 0.0;  // floor(0 * 23) + 1 = 1
constexpr double half = 0.5;

// Slots are drawn as 1 to 20, and 20 stands for slot 0. slotDraw(3) is 2.5 / 20 = 0.125, which
// gives floor(2.5) + 1 = 3, while slotDraw(0) is 0.975 and gives 20.
double slotDraw(int slot) { return drawFor(slot == 0 ? 20 : slot, 20); }

class FighterSpawn : public HazardsTest {};

// 15360 x 11520 screen, every draw 0.5: left half 3840, right half 11520, centre 7680;
// fake Top 4000 + 2760 + 800 k, picture Top 2000 + 2760. Pictures start 2000 further out.
TEST_F(FighterSpawn, EachFamilyEntersInItsPartOfTheScreen) {
    struct Case {
        bool fake;
        int slot;
        float left, top;
    } cases[] = {
        {true, 0, 3840, 7560},     {true, 8, 3840, 7560},    {true, 9, 7680, 7560},
        {true, 11, 7680, 7560},    {true, 12, 11520, 7560},  {true, 19, 11520, 7560},
        {false, 0, 1840, 4760},    {false, 8, 1840, 4760},   {false, 9, 7680, 4760},
        {false, 10, 7680, 4760},   {false, 12, 13520, 4760}, {false, 19, 13520, 4760},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.fake ? "fake" : "picture") << " slot " << c.slot);
        restart();
        g().window.menu.fakeFighters.Checked = c.fake;
        const bool centre = c.slot >= 9 && c.slot <= 11;
        queueRandom({oneFighter, slotDraw(c.slot)});
        // A number queued here for a centre slot would be taken as the vertical draw and leave one
        // over, which the empty-queue check below would report.
        if (!centre) queueRandom({half});
        queueRandom({half});
        spawnFighter(g());
        const Sprite& body = c.fake ? g().window.fighterOutlines(c.slot) : g().window.fighters(c.slot);
        EXPECT_TRUE(body.Visible);
        EXPECT_EQ(body.Left, c.left);
        EXPECT_EQ(body.Top, c.top);
        EXPECT_EQ(g().window.fakeFighterLineWidth[c.slot], 4.0);
        EXPECT_TRUE(m().random.queue.empty()) << "draws used as queued";
        int visible = 0;
        for (int i = 0; i < 20; ++i) visible += fighterSlot(g().window, i).Visible;
        // Exactly one slot may be in use, so a body placed in a wrong or additional slot fails
        // here even if the expected one is right.
        EXPECT_EQ(visible, 1);
    }
}

TEST_F(FighterSpawn, AFakeFighterGetsItsWingsAndStrutAroundTheBody) {
    Cockpit& f = g().window;
    f.menu.fakeFighters.Checked = true;
    // Size 900 and line width 9 imitate what an earlier fighter left in the slot. Spawning has to
    // put back 255 and 4.
    f.fighterOutlines(3).Width = f.fighterOutlines(3).Height = 900;
    f.outlineRightWings(3).lineWidth = 9;
    queueRandom({oneFighter, slotDraw(3), half, half});
    spawnFighter(g());
    const Sprite& body = f.fighterOutlines(3);
    EXPECT_EQ(body.Width, 255);
    EXPECT_EQ(body.Height, 255);
    // Offsets from a body at 3840, 7560: the left wing is 100 to the left, the right wing 220
    // beyond the right side (3840 + 255 + 220 = 4315). Both run from 150 above the top to 400
    // below it, and the bar joins them 100 below the top.
    struct Expected {
        const Sprite& line;
        float x1, y1, x2, y2;
    } lines[] = {
        {f.outlineLeftWings(3), 3740, 7410, 3740, 7960},
        {f.outlineRightWings(3), 4315, 7410, 4315, 7960},
        {f.outlineWingBars(3), 3740, 7660, 4315, 7660},
    };
    for (const Expected& e : lines) {
        SCOPED_TRACE(e.line.name);
        EXPECT_TRUE(e.line.Visible);
        EXPECT_EQ(e.line.lineWidth, 4);
        EXPECT_EQ(e.line.X1, e.x1);
        EXPECT_EQ(e.line.Y1, e.y1);
        EXPECT_EQ(e.line.X2, e.x2);
        EXPECT_EQ(e.line.Y2, e.y2);
    }
}

TEST_F(FighterSpawn, TheThirdOfThreeFakeFightersStarts1600Lower) {
    g().window.menu.fakeFighters.Checked = true;
    // The count comes first, then slot, left and top for each of the three fighters. With equal
    // draws the fighters differ only by their pass: 7560, 8360 and 9160.
    queueRandom({drawFor(3, 23), slotDraw(3), half, half, slotDraw(4), half, half, slotDraw(5), half, half});
    spawnFighter(g());
    EXPECT_EQ(g().window.fighterOutlines(3).Top, 7560);
    EXPECT_EQ(g().window.fighterOutlines(4).Top, 8360);
    EXPECT_EQ(g().window.fighterOutlines(5).Top, 9160);
    EXPECT_EQ(g().window.fighterOutlines(5).Left, g().window.fighterOutlines(3).Left);
}

// Counts above 3 become 1: one fighter with probability 21/23.
TEST_F(FighterSpawn, TheCountDrawGivesOneToThreeFighters) {
    // Drawn values 2 and 3 are taken as they are; 1 and the twenty values from 4 to 23 all give
    // one fighter.
    struct Case {
        int drawn, spawned;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {4, 1}, {23, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "drawn " << c.drawn);
        restart();
        g().window.menu.fakeFighters.Checked = true;
        queueRandom({drawFor(c.drawn, 23)});
        // Numbers for three fighters are queued in each row, so the count alone limits how many
        // appear. Rows with fewer fighters leave the rest unused.
        for (int k = 0; k < 3; ++k) queueRandom({slotDraw(2 + k), half, half});
        spawnFighter(g());
        int visible = 0;
        for (const Sprite& s : g().window.fighterOutlines) visible += s.Visible;
        EXPECT_EQ(visible, c.spawned);
    }
}

TEST_F(FighterSpawn, ABusySlotLosesItsPass) {
    Cockpit& f = g().window;
    f.menu.fakeFighters.Checked = true;
    // Both passes draw slot 6. The second finds it taken and gives up at once without trying
    // another slot, so its two 0.9 values stay in the queue.
    queueRandom({drawFor(2, 23), slotDraw(6), half, half, slotDraw(6), 0.9, 0.9});
    spawnFighter(g());
    EXPECT_EQ(f.fighterOutlines(6).Top, 7560) << "placed by the first pass only";
    EXPECT_EQ(m().random.queue.size(), 2u) << "the second pass drew only its slot";

    restart();
    Cockpit& f2 = g().window;
    // With all picture slots taken, the three passes must leave each fighter at 123. Slot 10 is
    // among those drawn, so the status line also shows that a busy Death Star slot is not
    // announced.
    for (Sprite& s : f2.fighters) s.Visible = true, s.Left = 123;
    const std::string status = f2.statusLabel.caption;
    queueRandom({drawFor(3, 23), slotDraw(1), slotDraw(10), slotDraw(15)});
    spawnFighter(g());
    for (const Sprite& s : f2.fighters) EXPECT_EQ(s.Left, 123);
    EXPECT_EQ(f2.statusLabel.caption, status);
}

TEST_F(FighterSpawn, NothingSpawnsWhilePausedOrAfterTheGame) {
    // Each round sets one of the two conditions and clears the other, which proves that either is
    // enough by itself.
    for (bool paused : {true, false}) {
        restart();
        g().globals.paused = paused;
        g().window.gameOver = !paused;
        queueRandom({oneFighter, slotDraw(3), half, half});
        spawnFighter(g());
        EXPECT_FALSE(g().window.fighters(3).Visible);
    }
}

// The Death Star is shown on the status line always, spoken under "Announce Damage" only.
TEST_F(FighterSpawn, TheDeathStarIsAnnouncedUnderVoiceAndAnnounceDamage) {
    // Each of the last two rows drops one requirement. The fighter announcement setting is on in
    // both and must not stand in for the missing one.
    struct Case {
        bool voice, damage, bogies;
        bool spoken;
    } cases[] = {
        {true, true, false, true},
        {true, false, true, false},
        {false, true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.voice << c.damage << c.bogies);
        restart();
        CockpitMenus& menu = g().window.menu;
        menu.voice.Checked = c.voice;
        menu.announceDamage.Checked = c.damage;
        menu.announceFighters.Checked = c.bogies;
        queueRandom({oneFighter, slotDraw(10), half});
        spawnFighter(g());
        EXPECT_TRUE(g().window.fighters(10).Visible);
        EXPECT_EQ(g().window.statusLabel.caption, "Death star dead ahead");
        EXPECT_EQ(g().speechWindow.pendingPhrase, c.spoken ? "Death star dead ahead" : "");
    }
}

TEST_F(FighterSpawn, APictureFighterIsShrunkBackBeforeItEnters) {
    g().window.fighters(3).Width = 4100;
    g().window.fighters(3).Height = 4000;
    queueRandom({oneFighter, slotDraw(3), half, half});
    spawnFighter(g());
    // The loop stops at the first width of 300 or less. The width before it was above 300, so the
    // result has to lie above 300 * 0.8 = 240; here 4100 ends near 282 after twelve steps.
    EXPECT_LE(g().window.fighters(3).Width, 300);
    EXPECT_GT(g().window.fighters(3).Width, 240);
}

// Each step lets pending events run first, then multiplies by 0.8, until at or below the limit.
TEST_F(FighterSpawn, ShrinkingStopsAtTheLimitAndLetsEventsRunFirst) {
    // The limits are 100 for asteroids and 300 for fighters, both inclusive: 125 * 0.8 = 100 stops
    // after one step, while 126 gives 100.8 and needs a second.
    struct Case {
        bool asteroid;
        float width;
        int steps;
    } cases[] = {
        {true, 100, 0}, {true, 101, 1}, {true, 125, 1}, {true, 126, 2}, {true, 1500, 13},
        {false, 300, 0}, {false, 301, 1}, {false, 375, 1}, {false, 4100, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << (c.asteroid ? "MinusZoom " : "MinusZoom1 ") << c.width);
        Sprite& pic = c.asteroid ? g().window.asteroids(2) : g().window.fighters(2);
        pic.Width = c.width;
        std::vector<float> widthsSeenByEvents;
        // The event is due right away but runs only when the loop is pumped. It records the width
        // at that moment, so seeing the original width proves that pumping comes before the
        // multiplication.
        m().loop.at(m().loop.now, [&] { widthsSeenByEvents.push_back(pic.Width); });
        if (c.asteroid) restoreAsteroidPicture(g(), 2);
        else
            restoreFighterPicture(g(), 2);
        // In rows without a step the event is still waiting. It holds references to this row's
        // variables, so it must be dropped before a later row pumps the loop.
        m().loop.pending.clear();
        EXPECT_FLOAT_EQ(pic.Width, static_cast<float>(c.width * std::pow(0.8, c.steps)));
        if (c.steps == 0) {
            EXPECT_TRUE(widthsSeenByEvents.empty()) << "no step, no pumping";
        } else {
            EXPECT_EQ(widthsSeenByEvents, std::vector<float>{c.width}) << "events run before the first step";
        }
    }
}

TEST_F(FighterSpawn, APictureThatCannotShrinkEndsTheLoopAnyway) {
    // Infinity times 0.8 is still infinity, so the limit can never be reached. The call has to
    // return anyway, with the width unchanged.
    g().window.asteroids(5).Width = INFINITY;
    restoreAsteroidPicture(g(), 5);
    EXPECT_TRUE(std::isinf(g().window.asteroids(5).Width));
}

}  // namespace
}  // namespace sc::testing
