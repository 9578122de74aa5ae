/*
 * Drives the cockpit jolt through real main ticks with the other phases emptied, checking its
 * cost, its 100-twip shift and its end. startJolt acts at once on the window, and mainTick then
 * counts the jolt and undoes it on the eighth tick.
 */
#include <gtest/gtest.h>

#include "game/MainTick.h"
#include "hazards/CockpitJolt.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {
// The initialiser is positional, so its order must follow the members of TickPhases. The tenth
// entry returns a bool and answers false; the last three also take a slot number.
void quietPhases(Game& g) {
    TickPhases p = TickPhases::game();
    auto nothing = [](Game&) {};
    auto nothingSlot = [](Game&, int) {};
    p = TickPhases{nothing, nothing, nothing, nothing, nothing, nothing, nothing, nothing,
                   nothing, [](Game&) { return false; }, nothing, nothing, nothing, nothingSlot, nothingSlot, nothingSlot};
    g.phases = p;
}
}  // namespace

TEST(CockpitJolt, costsFiftyOnceAndIsUndoneAfterEightTicks) {
    fakes::FakeMachine m;
    Game& g = m.start();
    quietPhases(g);
    g.window.scoreLabel.caption = "100";
    const float upper = g.window.upperPanel.Top, lower = g.window.lowerPanel.Top, sight = g.window.gunSight.Top,
                lamp = g.window.heartbeatDot.Top;
    startJolt(g.window);
    EXPECT_EQ(g.window.scoreLabel.caption, "50");
    EXPECT_FLOAT_EQ(g.window.upperPanel.Top, upper + 100);
    EXPECT_FLOAT_EQ(g.window.lowerPanel.Top, lower + 100);
    EXPECT_FLOAT_EQ(g.window.gunSight.Top, sight + 100);
    EXPECT_FLOAT_EQ(g.window.heartbeatDot.Top, lamp + 100);
    for (int tick = 1; tick <= 8; ++tick) {
        if (tick == 3) startJolt(g.window);  // a second hit during the jolt costs nothing and does not prolong it
        mainTick(g);
        EXPECT_EQ(g.window.joltActive, tick < 8) << tick;
    }
    EXPECT_EQ(g.window.scoreLabel.caption, "50");
    EXPECT_FLOAT_EQ(g.window.upperPanel.Top, upper);
    EXPECT_FLOAT_EQ(g.window.heartbeatDot.Top, lamp);
    EXPECT_EQ(g.window.joltTicks, 0);
}

TEST(CockpitJolt, isHeldThroughAWarpAndRestoredAfterIt) {
    fakes::FakeMachine m;
    Game& g = m.start();
    quietPhases(g);
    startJolt(g.window);
    for (int i = 0; i < 5; ++i) mainTick(g);
    // The jolt has used five of its eight ticks. Fifty ticks in warp must leave joltTicks at 5, so
    // the three ticks after the warp complete it: 5 + 3 = 8.
    g.window.warpSecondsLeft = 2;
    for (int i = 0; i < 50; ++i) mainTick(g);
    EXPECT_TRUE(g.window.joltActive);
    EXPECT_EQ(g.window.joltTicks, 5);
    g.window.warpSecondsLeft = 0;
    for (int i = 0; i < 3; ++i) mainTick(g);
    EXPECT_FALSE(g.window.joltActive);
}
