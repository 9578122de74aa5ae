/*
 * Moves one fighter at a time through its approach and checks growth, drift, warning shots and
 * ramming. The slot number selects the mover, and the menu switch for fake fighters selects
 * whether the line-drawn outline or the picture is moved. Tests place a body with fake() or
 * picture(), call step(), then read the flashes, sounds and rumble it caused. After restart() the
 * game is a new one, so references to sprites have to be taken again.
 */
#include <gtest/gtest.h>

#include "audio/SoundBank.h"
#include "hazards/FighterApproach.h"
#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

class FighterApproach : public HazardsTest {
protected:
    // Slots 0 to 8 belong to the left family, 9 to 11 to the centre and 12 upwards to the right. A
    // test picks its mover just by picking a slot.
    void step(int i) {
        if (i <= 8) moveLeftFighter(g(), i);
        else if (i <= 11)
            moveCentreFighter(g(), i);
        else
            moveRightFighter(g(), i);
    }
    // Besides placing the outline this switches the game to fake fighters and resets the stored
    // line width to 4, the value a newly spawned fighter has. Without the switch the movers would
    // treat the slot as a picture.
    Sprite& fake(int i, float left, float top) {
        g().window.menu.fakeFighters.Checked = true;
        Sprite& s = g().window.fighterOutlines(i);
        s.Left = left, s.Top = top, s.Width = s.Height = 255, s.Visible = true;
        g().window.fakeFighterLineWidth[i] = 4.0;
        return s;
    }
    // Leaves the fake fighter switch alone and so relies on it being off, as in a newly started
    // game. Do not mix it with fake() in one game without a restart.
    Sprite& picture(int i, float left, float top, float width) {
        Sprite& s = g().window.fighters(i);
        s.Left = left, s.Top = top, s.Width = width, s.Height = width, s.Visible = true;
        return s;
    }
};

// Warning shots come at fixed sizes; a fake fighter grows 3 twips a step from 255.
TEST_F(FighterApproach, AFakeFighterFiresInItsBandsAndRamsPast1200) {
    Cockpit& f = g().window;
    Sprite& body = fake(9, 7000, 1000);  // the centre family does not drift
    std::vector<float> firedAt;
    int steps = 0;
    // The bound of 1000 steps keeps a fighter that fails to ram from hanging the test. The
    // expected end is step 316: 255 + 316 * 3 = 1203, the first width above 1200.
    while (body.Visible && steps < 1000) {
        // Cleared before the step, so a visible blot afterwards means that this very step fired.
        f.fighterHitBlot.Visible = false;
        step(9);
        ++steps;
        if (f.fighterHitBlot.Visible) {
            firedAt.push_back(body.Width);
            EXPECT_EQ(f.fighterHitBlot.Left, body.Left);
            EXPECT_EQ(f.fighterHitBlot.Top, body.Top);
        }
    }
    // Widths are multiples of 3 because growth starts at 255. That is why each band shows up as
    // three or four neighbouring values: 399 does not fire, 402, 405 and 408 do, and 411 does not.
    const std::vector<float> bands{402, 405, 408, 501,  504,  507,  510, 600, 603, 606, 609, 702, 705, 708,
                                   801, 804, 807, 810, 900, 903, 906, 909, 1002, 1005, 1008};
    EXPECT_EQ(firedAt, bands);
    EXPECT_EQ(plays(sndFighter), static_cast<long>(bands.size()));
    EXPECT_EQ(body.Width, 1203);
    EXPECT_EQ(steps, 316);
    EXPECT_TRUE(f.hitFlash.Visible);
    EXPECT_EQ(f.hitFlash.Left, body.Left);
    EXPECT_EQ(f.hitFlash.Top, body.Top);
    EXPECT_FALSE(f.outlineLeftWings(9).Visible);
    EXPECT_FALSE(f.outlineRightWings(9).Visible);
    EXPECT_FALSE(f.outlineWingBars(9).Visible);
    EXPECT_EQ(plays(sndExplosion), 1);
    EXPECT_TRUE(f.joltActive);
    EXPECT_EQ(m().rumble.strikes, 1) << "25 warning shots shake nothing; the ram shakes once";
}

TEST_F(FighterApproach, FakeWingsFollowTheBodyAndThicken) {
    Cockpit& f = g().window;
    fake(9, 1000, 2000);
    step(9);  // body now 1000, 2012, 258 x 258
    struct Expected {
        const Sprite& line;
        float x1, y1, x2, y2;
    } lines[] = {
        {f.outlineLeftWings(9), 871, 1754, 871, 2442},
        {f.outlineRightWings(9), 1387, 1754, 1387, 2442},
        {f.outlineWingBars(9), 871, 2141, 1387, 2141},
    };
    for (const Expected& e : lines) {
        SCOPED_TRACE(e.line.name);
        EXPECT_FLOAT_EQ(e.line.X1, e.x1);
        EXPECT_FLOAT_EQ(e.line.Y1, e.y1);
        EXPECT_FLOAT_EQ(e.line.X2, e.x2);
        EXPECT_FLOAT_EQ(e.line.Y2, e.y2);
    }
    EXPECT_TRUE(f.outlineRightWings(9).Visible);
    std::vector<float> widths;
    // The step made above counts as well, so n = 9 is the tenth step. The body is then 285 wide,
    // and 330 and 390 at the other two samples.
    for (int n = 1; n < 45; ++n) {
        step(9);
        if (n == 9 || n == 24 || n == 44) widths.push_back(f.outlineLeftWings(9).lineWidth);
    }
    EXPECT_EQ(widths, (std::vector<float>{4, 5, 6}));  // after 10, 25 and 45 steps
}

TEST_F(FighterApproach, APictureFighterFiresInItsBandsWithAShotAtTheLowerPanel) {
    // The bands are judged on the width after growth. 780 gives 799.5 and stays silent, 781 gives
    // 800.5 and fires; 829 gives 849.7 and fires, 830 gives 850.8 and does not. The other rows
    // bracket 1050 to 1100, 1550 to 1600 and the range ending at 2050 in the same way.
    struct Case {
        float widthBefore;  // grows by 1.025 in the step
        bool fires;
    } cases[] = {{780, false}, {781, true}, {829, true}, {830, false}, {1024, false}, {1025, true},
                 {1073, true}, {1074, false}, {1512, false}, {1513, true}, {1560, true}, {1561, false}, {1952, true}, {2000, true}, {2001, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "width " << c.widthBefore);
        restart();
        Cockpit& f = g().window;
        f.lowerPanel.Top = 9000;
        Sprite& s = picture(4, 5000, 3000, c.widthBefore);
        // One random number is used by the shot, to choose where along the screen width it ends.
        queueRandom({0.25});
        step(4);
        EXPECT_EQ(f.fighterFireFlash.Visible, c.fires);
        EXPECT_EQ(fighterShot(f, 4).Visible, c.fires);
        EXPECT_EQ(plays(sndFighter), c.fires ? 1 : 0);
        EXPECT_EQ(m().rumble.strikes, 0);
        if (!c.fires) continue;
        // The flash sits at the centre of the body as it is after the step, so Width and Left are
        // read from the sprite here and not from the table.
        EXPECT_FLOAT_EQ(f.fighterFireFlash.Left, s.Width / 2 + s.Left);
        EXPECT_FLOAT_EQ(f.fighterFireFlash.Top, s.Height / 2 + s.Top);
        EXPECT_FLOAT_EQ(fighterShot(f, 4).X1, f.fighterFireFlash.Left + 400);
        EXPECT_FLOAT_EQ(fighterShot(f, 4).Y1, f.fighterFireFlash.Top + 400);
        EXPECT_EQ(fighterShot(f, 4).X2, 3841);  // floor(0.25 * 15360) + 1
        EXPECT_EQ(fighterShot(f, 4).Y2, 9000);
    }
}

// A picture fighter rams when too big or when more than 2000 twips past either edge.
TEST_F(FighterApproach, APictureFighterRamsWhenTooBigOrFarOffScreen) {
    const float W = 15360;
    // The drift is applied before the edge test. Slot 4 at -2150 moves to -2000 and survives, at
    // -2151 it moves to -2001 and rams. Slot 15 mirrors this with -180, while slots 9 and 11 do
    // not drift and need the full 2001 twips from the start.
    struct Case {
        int slot;
        float left, width;
        bool rams;
    } cases[] = {
        {4, 5000, 3902, false},        {4, 5000, 3903, true},  // 3903 * 1.025 > 4000
        {4, -2150, 500, false},        {4, -2151, 500, true},  // drifts +150
        {15, W + 2180, 500, false},    {15, W + 2181, 500, true},   // drifts -180
        {9, -2001, 500, true},         {11, W + 2001, 500, true},
        {10, -9000, 500, false},       {10, W + 9000, 500, false},  // the Death Star is held on screen
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " left " << c.left << " width " << c.width);
        restart();
        Cockpit& f = g().window;
        Sprite& s = picture(c.slot, c.left, 3000, c.width);
        step(c.slot);
        EXPECT_EQ(s.Visible, !c.rams);
        EXPECT_EQ(f.hitFlash.Visible, c.rams);
        EXPECT_EQ(f.joltActive, c.rams);
        EXPECT_EQ(plays(sndExplosion), c.rams ? 1 : 0);
        EXPECT_EQ(m().rumble.strikes, c.rams ? 1 : 0);
        if (c.rams) {
            // The flash is placed where the fighter ended up after drifting, not where the table
            // put it.
            EXPECT_EQ(f.hitFlash.Left, s.Left);
            EXPECT_EQ(f.hitFlash.Top, s.Top);
        }
    }
}

TEST_F(FighterApproach, TheDeathStarIsClampedAndGrowsSlowly) {
    const float W = 15360;
    // The two sides differ. Left of -1000 it is pulled back to -1000, but on the right it may go
    // as far as 2000 past the edge and is then pulled back to 1000 past it.
    struct Case {
        float left, after;
    } cases[] = {{-9000, -1000}, {-1001, -1000}, {-1000, -1000}, {W + 2001, W + 1000}, {W + 2000, W + 2000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "left " << c.left);
        // No restart is needed between rows because nothing rams, and picture() sets position and
        // size anew. Growth is 1000 to 1005 a step, against 1025 for an ordinary picture fighter.
        Sprite& s = picture(10, c.left, 3000, 1000);
        step(10);
        EXPECT_EQ(s.Left, c.after);
        EXPECT_FLOAT_EQ(s.Width, 1005);
        EXPECT_TRUE(s.Visible);
    }
}

// Pictures ram on both sides, fakes do not: even at -50000 slots 9 and 14 stay visible. The size
// is 255 at the start of each row, far below the ramming width, so position alone decides.
TEST_F(FighterApproach, AFakeFighterRamsOffScreenOnlyPastTheRightEdge) {
    struct Case {
        int slot;
        float left;
        bool rams;
    } cases[] = {{9, 15360 + 2001, true}, {9, 15360 + 2000, false}, {9, -50000, false}, {14, -50000, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << " left " << c.left);
        restart();
        Sprite& s = fake(c.slot, c.left, 3000);
        step(c.slot);
        EXPECT_EQ(s.Visible, !c.rams);
        EXPECT_EQ(g().window.hitFlash.Visible, c.rams);
        EXPECT_EQ(m().rumble.strikes, c.rams ? 1 : 0);
    }
}

TEST_F(FighterApproach, RammingInAFiringBandAlsoFires) {
    Cockpit& f = g().window;
    // One step meets both conditions: 781 grows to 800.5, inside the first firing band, and 15360
    // + 2300 - 180 is still more than 2000 past the right edge. Ramming hides the fighter but does
    // not suppress the shot.
    Sprite& s = picture(15, 15360 + 2300, 3000, 781);
    step(15);
    EXPECT_FALSE(s.Visible);
    EXPECT_TRUE(f.hitFlash.Visible);
    EXPECT_TRUE(f.fighterFireFlash.Visible);
    EXPECT_TRUE(fighterShot(f, 15).Visible);
}

// Sideways drift per step, paused while the player steers the same way; fake fighters of the
// right family pause on the other flag than the pictures.
TEST_F(FighterApproach, SidewaysDriftFollowsTheFamilyTable) {
    struct Case {
        int slot;
        bool fake;
        bool worldLeft, worldRight;
        float drift;
    } cases[] = {
        {3, true, false, false, 200},    {3, true, true, false, 0},      {3, true, false, true, 200},
        {3, false, false, false, 150},   {3, false, true, false, 0},     {3, false, false, true, 150},
        {15, true, false, false, -200},  {15, true, true, false, 0},     {15, true, false, true, -200},
        {15, false, false, false, -180}, {15, false, true, false, -180}, {15, false, false, true, 0},
        {9, true, false, false, 0},      {10, false, false, false, 0},   {11, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "slot " << c.slot << (c.fake ? " fake" : " picture") << " L"
                                          << c.worldLeft << " R" << c.worldRight);
        restart();
        Cockpit& f = g().window;
        f.worldMovingLeft = c.worldLeft;
        f.worldMovingRight = c.worldRight;
        Sprite& s = c.fake ? fake(c.slot, 5000, 3000) : picture(c.slot, 5000, 3000, 500);
        step(c.slot);
        EXPECT_EQ(s.Left, 5000 + c.drift);
        // The fall of 12 twips a step is the same for each family and goes on while the sideways
        // drift is paused.
        EXPECT_EQ(s.Top, 3012);
    }
}

TEST_F(FighterApproach, NothingMovesAfterTheGame) {
    // The end of the game stops growth as well as movement, hence the check on Width next to the
    // one on Left.
    g().window.gameOver = true;
    Sprite& s = picture(3, 5000, 3000, 500);
    step(3);
    EXPECT_EQ(s.Left, 5000);
    EXPECT_EQ(s.Width, 500);
}

}  // namespace
}  // namespace sc::testing
