/*
 * Moves each visible torpedo one step per call, then tests it against the fighter slots and after
 * them the asteroid slots. Position and size are kept in 16-bit fields beside the sprite, and the
 * hit tests read the sprite. A hit hides the torpedo and runs the shared destruction steps, each
 * shielded from errors in the others.
 */
#include "weapons/TorpedoFlight.h"

#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/Int16.h"
#include "weapons/TargetDestruction.h"

namespace sc {

// Tops grow downward, so a torpedo can hit once its top is less than this: a sight at 3000 with
// height 600 gives 3610.
float torpedoHitLine(const Cockpit& f) { return f.gunSight.Top + f.gunSight.Height + 10; }

namespace {

void torpedoHitsFighter(Game& g, Sprite& torpedo, int i) {
    Cockpit& f = g.window;
    const bool fake = f.menu.fakeFighters.Checked;
    skipErrors([&] { explodeAt(g, fighterSlot(f, i)); });
    torpedo.Visible = false;
    skipErrors([&] { hideFighter(f, i); });
    skipErrors([&] { scoreHit(f); });
    // The bonus needs the real fighter pictures; with fake fighters this slot scores as an
    // ordinary hit.
    if (!fake && i == deathStarSlot) skipErrors([&] { deathStarBonus(g); });
}

void torpedoHitsAsteroid(Game& g, Sprite& torpedo, int i) {
    Cockpit& f = g.window;
    skipErrors([&] { explodeAt(g, asteroidSlot(f, i)); });
    torpedo.Visible = false;
    skipErrors([&] { resetAsteroidSize(g, i); });
    skipErrors([&] { hideAsteroid(f, i); });
    f.asteroidWarned = false;
    skipErrors([&] { scoreHit(f); });
}

void flyTorpedo(Game& g, int j) {
    Cockpit& f = g.window;
    Sprite& t = f.torpedoes(j);
    add16(f.torpedoTop[j], -200);
    add16(f.torpedoSize[j], -35);
    // A negative size never reaches the sprite. From a launch size of 800, tick 22 leaves 30 and
    // tick 23 gives -5, so the sprite keeps its last size and place for the hit tests below.
    if (f.torpedoSize[j] >= 0) {
        t.Height = f.torpedoSize[j];
        if (f.torpedoSize[j] >= 0) {
            t.Width = f.torpedoSize[j];
            if (f.torpedoSize[j] >= 0) t.Top = f.torpedoTop[j];
        }
    }
    if (f.torpedoSize[j] < 20 || f.torpedoTop[j] < g.ScreenH / 2 - 400) t.Visible = false;

    // Neither test looks at the torpedo's own visibility: it still scores in the tick it vanishes,
    // and one torpedo can take several overlapping targets.
    const float yLine = torpedoHitLine(f);
    for (int i = 0; i < fighterCount; ++i) {
        const Sprite& F = fighterSlot(f, i);
        // Tests the torpedo's top left corner with a margin of 800 sideways and 500 up and down: a
        // fighter at Left 5000, 1000 wide, is near from 4200 to 6800. Asteroids get no margin.
        const bool near = F.Left - 800 <= t.Left && t.Left <= F.Left + F.Width + 800 && F.Top - 500 <= t.Top &&
                          t.Top <= F.Top + F.Height + 500 && F.Visible;
        // A droid lock on a fighter makes every fighter slot count as hit, visible or not.
        if ((near || f.laserOnFighter) && t.Top < yLine) torpedoHitsFighter(g, t, i);
    }
    for (int i = 0; i < asteroidCount; ++i) {
        const Sprite& A = asteroidSlot(f, i);
        const bool inside = A.Left <= t.Left && t.Left <= A.Left + A.Width && A.Top <= t.Top &&
                            t.Top <= A.Top + A.Height && A.Visible;
        if (inside && t.Top < yLine) torpedoHitsAsteroid(g, t, i);
    }
}

}  // namespace

void flyTorpedoes(Game& g) {
    for (int j = 0; j < torpedoCount; ++j)
        skipErrors([&] {
            // Errors are caught per torpedo, so a failure in one still lets the rest fly.
            if (g.window.torpedoes(j).Visible) flyTorpedo(g, j);
        });
}

}  // namespace sc
