// The pad shakes for a strike on the ship and for nothing else the game does.
#include <gtest/gtest.h>

#include "game/Commands.h"
#include "hazards/ShipDamage.h"
#include "tests/core/battle_fixture.h"

namespace sc::testing {
namespace {

// The strike itself is felt (the ram and asteroid tables check that); what follows from it,
// eight ticks of flash, the damage roll and the ship's destruction, adds no second shake.
TEST(ShipRumble, TheHitThatFollowsAStrikeShakesNothingMore) {
    fakes::FakeMachine m;
    Game& g = m.start();
    for (int hit = 0; hit < 20 && !g.window.gameOver; ++hit) {
        g.window.hitFlash.Visible = true;
        for (int tick = 0; tick < 8 && g.window.hitFlash.Visible; ++tick) takeShipHits(g);
    }
    ASSERT_TRUE(g.window.gameOver) << "twenty resolved hits end the game";
    EXPECT_EQ(m.rumble.strikes, 0);
}

// Every weapon, key and command, a target destroyed with its explosion, and a minute of the
// clock with the enemies held still: none of it is a strike.
TEST(ShipRumble, WeaponsCommandsAndExplosionsShakeNothing) {
    Battle b;
    b.fighterUnderSight(3);
    for (char key : {'g', 's', 'p', 'p', 'w'}) onKeyTyped(b.g, key);
    onMouseDownOver(b.g, &b.g.window.blackoutPanel, 1, 0, 100, 100);  // torpedo
    onMouseDownOver(b.g, &b.g.window.blackoutPanel, 2, 0, 100, 100);  // phaser
    b.m.loop.runFor(60);
    for (char key : {'r', 'n'}) onKeyTyped(b.g, key);
    b.m.loop.runFor(30);
    ASSERT_GT(b.plays(sndExplosion), 0) << "the gun should have destroyed the fighter under the sight";
    EXPECT_EQ(b.m.rumble.strikes, 0);
}

}  // namespace
}  // namespace sc::testing
