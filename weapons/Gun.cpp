/*
 * Tests every visible asteroid and then every visible fighter against the sight, so one shot can
 * destroy several targets. Each hit explodes, is hidden and scores.
 */
#include "weapons/Gun.h"

#include "state/Game.h"
#include "weapons/TargetDestruction.h"

namespace sc {

namespace {

bool cornerInSight(const Sprite& s, const Sprite& t) {
    return s.Left <= t.Left && t.Left <= s.Left + s.Width && s.Top <= t.Top && t.Top <= s.Top + s.Height;
}

// Catches what cornerInSight misses: a target large enough to surround the sight's top-left corner
// while its own corner lies outside.
bool sightInTarget(const Sprite& s, const Sprite& t) {
    return t.Left <= s.Left && s.Left <= t.Left + t.Width && t.Top <= s.Top && s.Top <= t.Top + t.Height;
}

}  // namespace

void fireGun(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver) return;
    const Sprite& sight = f.gunSight;
    for (int i = 0; i < asteroidCount; ++i) {
        const Sprite& a = asteroidSlot(f, i);
        if (!a.Visible || !(cornerInSight(sight, a) || sightInTarget(sight, a))) continue;
        // The explosion comes first, while the slot still has the size and visibility it was hit
        // with.
        explodeAt(g, a);
        resetAsteroidSize(g, i);
        hideAsteroid(f, i);
        scoreHit(f);
    }
    // A big fighter covering the whole sight is missed unless its corner is inside.
    for (int i = 0; i < fighterCount; ++i) {
        const Sprite& t = fighterSlot(f, i);
        if (!t.Visible || !cornerInSight(sight, t)) continue;
        const bool fake = f.menu.fakeFighters.Checked;
        explodeAt(g, t);
        if (!fake && i == deathStarSlot) deathStarBonus(g);
        hideFighter(f, i);
        scoreHit(f);
    }
}

}  // namespace sc
