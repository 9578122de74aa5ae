#include "hazards/Starfield.h"

#include <gtest/gtest.h>

#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

class Starfield : public HazardsTest {};

enum Moving { Still, Right, Left, Down, Up };

// 15360 x 11520. Only the right-edge wrap lands on the screen; the others put the star beyond the
// opposite edge by its overshoot.
TEST_F(Starfield, StarsWrapAtTheEdgeTheWorldMovesThrough) {
    const float W = 15360, H = 11520;
    struct Case {
        Moving moving;
        float left, top;
        float leftAfter, topAfter;
    } cases[] = {
        {Right, W + 30, 100, 30, 100},
        {Left, -30, 100, W + 30, 100},
        {Down, 100, H + 30, 100, -30},
        {Up, 100, -30, 100, H + 30},
        {Left, W + 30, 100, W + 30, 100},  // beyond an edge the world is not moving through: stays
        {Right, -30, 100, -30, 100},
        {Up, 100, H + 30, 100, H + 30},
        {Down, 100, -30, 100, -30},
        {Still, 100, 200, 100, 210},  // no steering: drift down 10
        {Still, 100, H - 5, 100, -5},
        {Still, W + 30, 100, W + 30, 110},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "moving " << c.moving << " at " << c.left << "," << c.top);
        Cockpit& f = g().window;
        f.worldMovingRight = c.moving == Right;
        f.worldMovingLeft = c.moving == Left;
        f.worldMovingDown = c.moving == Down;
        f.worldMovingUp = c.moving == Up;
        for (int i : {0, 25}) f.stars(i).Left = c.left, f.stars(i).Top = c.top;
        f.stars(26).Left = c.left, f.stars(26).Top = c.top;
        driftStars(g());
        for (int i : {0, 25}) {
            EXPECT_EQ(f.stars(i).Left, c.leftAfter);
            EXPECT_EQ(f.stars(i).Top, c.topAfter);
        }
        EXPECT_EQ(f.stars(26).Left, c.left) << "stars 26..50 never move";
        EXPECT_EQ(f.stars(26).Top, c.top);
    }
}

TEST_F(Starfield, EachEffectIsHiddenAfterItsTicks) {
    struct Case {
        Sprite Cockpit::*effect;
        int ticks;
    } cases[] = {{&Cockpit::fighterHitBlot, 18}, {&Cockpit::fighterFireFlash, 4}, {&Cockpit::smallExplosion, 8}};
    for (const Case& c : cases) {
        restart();
        Sprite& s = g().window.*c.effect;
        SCOPED_TRACE(s.name);
        s.Visible = true;
        for (int tick = 1; tick < c.ticks; ++tick) expireEffects(g());
        EXPECT_TRUE(s.Visible);
        expireEffects(g());
        EXPECT_FALSE(s.Visible);
        EXPECT_EQ(g().window.impactTicks, 0);
        EXPECT_EQ(g().window.blastTicks, 0);
    }
}

// The shared counter rises twice a tick and fighterFireFlash resets it, so fighterHitBlot outlives its 18 ticks.
TEST_F(Starfield, theHitBlotOutlivesEighteenTicksWhileTheFireFlashIsUp) {
    Cockpit& f = g().window;
    f.fighterHitBlot.Visible = f.fighterFireFlash.Visible = true;
    int ticks = 0;
    while (f.fighterHitBlot.Visible && ticks < 100) {
        expireEffects(g());
        ++ticks;
        if (ticks == 2) {
            EXPECT_FALSE(f.fighterFireFlash.Visible);
        }
    }
    EXPECT_EQ(ticks, 20);
}

// A counter is reset only by its own rule: an effect hidden by something else is shorter next time.
TEST_F(Starfield, AnEffectHiddenElsewhereKeepsItsCount) {
    Cockpit& f = g().window;
    f.smallExplosion.Visible = true;
    for (int tick = 0; tick < 5; ++tick) expireEffects(g());
    f.smallExplosion.Visible = false;
    expireEffects(g());
    EXPECT_EQ(f.blastTicks, 5);
    f.smallExplosion.Visible = true;
    for (int tick = 0; tick < 2; ++tick) expireEffects(g());
    EXPECT_TRUE(f.smallExplosion.Visible);
    expireEffects(g());
    EXPECT_FALSE(f.smallExplosion.Visible);
}

}  // namespace
}  // namespace sc::testing
