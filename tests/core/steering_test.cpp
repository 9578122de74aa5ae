/*
 * Checks how the stick and the mouse pointer move the world around a ship that itself stays in
 * place. Each test puts sprites at known places, sets an input position, calls steerByJoystick or
 * steerByMouse once, and compares the new places and the four direction flags. Steering adds to
 * the current positions, so the world has to be placed again before each case. The final test
 * covers the conditions under which a call must leave both sprites and flags alone.
 */
#include "hazards/Steering.h"

#include <gtest/gtest.h>

#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

struct Flags {
    bool right, left, up, down;
};

// Left and right, like up and down, are separate flags, so all four are compared. A flag left over
// from the opposite direction would otherwise go unnoticed.
void expectFlags(const Cockpit& f, Flags want) {
    EXPECT_EQ(f.worldMovingRight, want.right);
    EXPECT_EQ(f.worldMovingLeft, want.left);
    EXPECT_EQ(f.worldMovingUp, want.up);
    EXPECT_EQ(f.worldMovingDown, want.down);
}

void put(Sprite& s, float left, float top, bool visible) {
    s.Left = left;
    s.Top = top;
    s.Visible = visible;
}

class Steering : public HazardsTest {
protected:
    // Asteroid 0 and 9 hidden at known places, fighters 0 and 15 visible, star 0, a torpedo in flight.
    void placeWorld() {
        Cockpit& f = g().window;
        // The first and last slots stand for the whole range. The asteroids are hidden on purpose,
        // since they must move all the same, while fighter 16 and torpedo 3 are hidden to show
        // that theirs do not.
        for (int i : {0, 9}) put(f.asteroids(i), 5000, 5000, false);
        for (int i : {0, 15}) put(f.fighters(i), 6000, 4000, true);
        put(f.fighters(16), 6000, 4000, false);
        f.stars(0).Left = 3000, f.stars(0).Top = 3000;
        f.stars(30).Left = 3000, f.stars(30).Top = 3000;
        f.torpedoes(2).Left = 7000, f.torpedoes(2).Top = 8000, f.torpedoes(2).Visible = true;
        f.torpedoes(3).Left = 7000, f.torpedoes(3).Top = 8000, f.torpedoes(3).Visible = false;
    }
    void expectShift(const Sprite& s, float left, float top, double dx, double dy) {
        // The tolerance covers float rounding and the four decimals to which the expected shifts
        // are written.
        EXPECT_NEAR(s.Left, left + dx, 0.01) << s.name << s.index;
        EXPECT_NEAR(s.Top, top + dy, 0.01) << s.name << s.index;
    }
};

// Pinned amounts: the stick's left and forward shifts grow without bound towards the end stop,
// right and back stay within a few hundred twips.
TEST_F(Steering, StickPositionSetsTheShiftOfEveryObject) {
    // The rows fit four rules: 6552000 / x to the left, 0.0134 * x to the right, 3752000 / y
    // forward and 0.0067 * y back. So x = 1000 gives 6552, while x = 65535 gives only 878.169. The
    // division explains the steep growth towards zero, and x = 0 has to count as no stick.
    struct Case {
        int x, y;
        double dx, dy;  // asteroid and fighter shift
        Flags flags;
    } cases[] = {
        {32767, 32767, 0, 0, {false, false, false, false}},
        {29000, 35000, 0, 0, {false, false, false, false}},  // both dead-zone edges
        {0, 0, 0, 0, {false, false, false, false}},          // what an absent stick leaves
        {1000, 32767, 6552, 0, {true, false, false, false}},
        {28999, 32767, 225.9388, 0, {true, false, false, false}},
        {35001, 32767, -469.0134, 0, {false, true, false, false}},
        {65535, 32767, -878.169, 0, {false, true, false, false}},
        {32767, 1000, 0, -3752, {false, false, true, false}},
        {32767, 28999, 0, -129.3838, {false, false, true, false}},
        {32767, 35001, 0, 234.5067, {false, false, false, true}},
        {32767, 65535, 0, 439.0845, {false, false, false, true}},
        {1000, 65535, 6552, 439.0845, {true, false, false, true}},  // a diagonal shifts on both axes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "X=" << c.x << " Y=" << c.y);
        // Without this the shift of the previous case would still be in the positions.
        placeWorld();
        Cockpit& f = g().window;
        g().globals.joyX = c.x;
        g().globals.joyY = c.y;
        steerByJoystick(g());
        expectShift(f.asteroids(0), 5000, 5000, c.dx, c.dy);
        expectShift(f.asteroids(9), 5000, 5000, c.dx, c.dy);
        expectShift(f.fighters(0), 6000, 4000, c.dx, c.dy);
        expectShift(f.fighters(15), 6000, 4000, c.dx, c.dy);
        expectShift(f.fighters(16), 6000, 4000, 0, 0);  // hidden fighters stay put
        // Stars move exactly 100 per active axis, torpedoes only sideways.
        const double starDx = c.dx > 0 ? 100 : c.dx < 0 ? -100 : 0;
        // Only the sign of the shift matters for stars. The diagonal row shifts asteroids by 6552
        // and 439.0845 but stars by 100 on both axes.
        const double starDy = c.dy > 0 ? 100 : c.dy < 0 ? -100 : 0;
        expectShift(f.stars(0), 3000, 3000, starDx, starDy);
        expectShift(f.stars(30), 3000, 3000, 0, 0);
        expectShift(f.torpedoes(2), 7000, 8000, starDx, 0);
        expectShift(f.torpedoes(3), 7000, 8000, 0, 0);
        expectFlags(f, c.flags);
    }
}

// ScreenW 15360, ScreenH 11520: dead band 7480..7880 across and 5160..5860 down.
TEST_F(Steering, PointerOffsetSetsTheShiftOfEveryObject) {
    // The rows fit 460000 / mx on the left, 0.02 * mx on the right, 550000 / my above and 0.021 *
    // my below. For example, mx = 2000 gives 230 and mx = 15000 gives 300. The rows at 7479, 7881,
    // 5159 and 5861 are the first positions outside the dead band, whose edges themselves do not
    // steer.
    struct Case {
        int mx, my;
        double dx, dy;
        Flags flags;
    } cases[] = {
        {7680, 5760, 0, 0, {false, false, false, false}},
        {7480, 5160, 0, 0, {false, false, false, false}},
        {7880, 5860, 0, 0, {false, false, false, false}},
        {0, 0, 0, 0, {false, false, false, false}},
        {2000, 5760, 230, 0, {true, false, false, false}},
        {7479, 5760, 61.5055, 0, {true, false, false, false}},
        {7881, 5760, -157.62, 0, {false, true, false, false}},
        {15000, 5760, -300, 0, {false, true, false, false}},
        // The pointer's vertical sense is the stick's reversed.
        {7680, 100, 0, 5500, {false, false, false, true}},
        {7680, 5159, 0, 106.6098, {false, false, false, true}},
        {7680, 5861, 0, -123.081, {false, false, true, false}},
        {7680, 11000, 0, -231, {false, false, true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mx=" << c.mx << " my=" << c.my);
        placeWorld();
        Cockpit& f = g().window;
        f.mouseX = static_cast<std::int16_t>(c.mx);
        f.mouseY = static_cast<std::int16_t>(c.my);
        steerByMouse(g());
        expectShift(f.asteroids(0), 5000, 5000, c.dx, c.dy);
        expectShift(f.fighters(15), 6000, 4000, c.dx, c.dy);
        const double starDx = c.dx > 0 ? 100 : c.dx < 0 ? -100 : 0;
        const double starDy = c.dy > 0 ? 100 : c.dy < 0 ? -100 : 0;
        expectShift(f.stars(0), 3000, 3000, starDx, starDy);
        expectShift(f.torpedoes(2), 7000, 8000, starDx, 0);
        expectFlags(f, c.flags);
    }
}

// The clamp limits the division: 460000 / 1000 is 460, where an unclamped 500 would give 920. The
// clamped value is written back to the window.
TEST_F(Steering, PointerNearTheLeftEdgeIsClampedTo1000) {
    placeWorld();
    Cockpit& f = g().window;
    f.mouseX = 500;
    f.mouseY = 5760;
    steerByMouse(g());
    EXPECT_EQ(f.mouseX, 1000);  // stays until the pointer moves again
    expectShift(f.asteroids(0), 5000, 5000, 460, 0);
    expectShift(f.asteroids(9), 5000, 5000, 460, 0);
    expectShift(f.fighters(15), 6000, 4000, 460, 0);
}

TEST_F(Steering, FakeSlotsAreShiftedInFakeMode) {
    Cockpit& f = g().window;
    f.menu.fakeAsteroids.Checked = true;
    f.menu.fakeFighters.Checked = true;
    // The asteroid outline is hidden and the fighter outline visible because hidden fighters are
    // not shifted. Both start at 100, so a shift of 6552 ends at 6652.
    f.asteroidOutlines(4).Left = 100, f.asteroidOutlines(4).Visible = false;
    f.asteroids(4).Left = 100;
    f.fighterOutlines(4).Left = 100, f.fighterOutlines(4).Visible = true;
    f.outlineLeftWings(4).X1 = 100;
    g().globals.joyX = 1000;
    // The vertical axis rests in its dead zone, leaving a purely sideways shift.
    g().globals.joyY = 32767;
    steerByJoystick(g());
    EXPECT_FLOAT_EQ(f.asteroidOutlines(4).Left, 6652);  // hidden asteroid slots move too
    EXPECT_FLOAT_EQ(f.fighterOutlines(4).Left, 6652);
    // The real sprite of the same slot must stay where it is, as only the set in use is steered.
    EXPECT_FLOAT_EQ(f.asteroids(4).Left, 100);
    EXPECT_FLOAT_EQ(f.outlineLeftWings(4).X1, 100);  // the lines catch up on the fighter's next step
}

TEST_F(Steering, NothingSteersWhileAGuardHolds) {
    struct Case {
        // A plain function pointer is enough because the lambdas capture nothing.
        const char* name;
        void (*set)(Game&);
        bool stickSteers, mouseSteers;
    } cases[] = {
        {"navigation damaged", [](Game& g) { g.globals.navigationDamaged = true; }, false, false},
        {"game over", [](Game& g) { g.window.gameOver = true; }, false, false},
        {"paused", [](Game& g) { g.globals.paused = true; }, false, true},
        {"mouse not in use", [](Game& g) { g.window.menu.useMouse.Checked = false; }, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (bool stick : {true, false}) {
            placeWorld();
            Cockpit& f = g().window;
            f.menu.useMouse.Checked = true;
            // All guards are lifted first and c.set then applies exactly one. In the other order
            // the reset would undo the guard under test.
            g().globals.navigationDamaged = g().globals.paused = f.gameOver = false;
            f.worldMovingUp = true;  // a flag from an earlier call
            c.set(g());
            // Both inputs are deflected in each round, so a call that does not steer was stopped
            // by the guard and not by a resting input.
            g().globals.joyX = 1000, g().globals.joyY = 32767;
            f.mouseX = 2000, f.mouseY = 5760;
            if (stick) steerByJoystick(g());
            else
                steerByMouse(g());
            const bool steers = stick ? c.stickSteers : c.mouseSteers;
            EXPECT_EQ(f.asteroids(0).Left != 5000, steers) << (stick ? "stick" : "mouse");
            // These inputs move the world right only, so a call that steers must clear the stale
            // upward flag and a refused call must leave it set.
            EXPECT_EQ(f.worldMovingUp, !steers) << "flags are only rewritten by a call that steers";
        }
    }
}

}  // namespace
}  // namespace sc::testing
