/*
 * Runs the phaser and the droid one step at a time and turns their hits into explosions, hidden
 * targets and score. The beam's visibility drives the phaser half: blinkPhaser toggles it,
 * resolvePhaserHits looks for targets only while it shows, and a hit switches it off. The droid
 * half meets in the laser lock flags: while one is set, resolveDroidLaser counts calls and then
 * destroys the locked target, and stepDroidMission flies and shrinks the droid.
 */
#include "game/PhaserAndDroid.h"

#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/Int16.h"
#include "state/ScalePicture.h"
#include "weapons/DroidLaser.h"
#include "weapons/TargetDestruction.h"

namespace sc {

namespace {

// One resolution of the lock. Nothing checks that the target is still there: a target destroyed
// meanwhile by another weapon explodes and scores a second time.
void resolveLaserLock(Game& g) {
    Cockpit& f = g.window;
    const int i = f.laserTargetIndex;
    // The fighter lock goes first. If both flags are set, the asteroid lock survives this call and
    // waits through another full count.
    if (f.laserOnFighter) {
        // No Death Star bonus for the droid.
        skipErrors([&] { explodeAt(g, fighterSlot(f, i)); });
        skipErrors([&] { hideFighter(f, i); });
        f.laserOnFighter = false;
        skipErrors([&] { droidLaser(f).Visible = false; });
        skipErrors([&] { scoreHit(f); });
        return;
    }
    // The asteroid keeps its size and its warning.
    explodeAtAsteroid(g, i);
    skipErrors([&] { hideAsteroid(f, i); });
    f.laserOnAsteroid = false;
    skipErrors([&] { droidLaser(f).Visible = false; });
    skipErrors([&] { scoreHit(f); });
}

void phaserHitsFighter(Game& g, int i) {
    Cockpit& f = g.window;
    const bool fake = f.menu.fakeFighters.Checked;
    skipErrors([&] { explodeAt(g, fighterSlot(f, i)); });
    // Besides ending the flash, this stops the search among real fighters, whose test rereads the
    // beam.
    f.phaserBeam.Visible = false;
    skipErrors([&] { hideFighter(f, i); });
    skipErrors([&] { scoreHit(f); });
    if (!fake && i == deathStarSlot) skipErrors([&] { deathStarBonus(g); });
}

void phaserHitsAsteroid(Game& g, int i) {
    Cockpit& f = g.window;
    skipErrors([&] { explodeAt(g, asteroidSlot(f, i)); });
    f.phaserBeam.Visible = false;
    skipErrors([&] { hideAsteroid(f, i); });
    skipErrors([&] { scoreHit(f); });
}

}  // namespace

void resolveDroidLaser(Game& g) {
    Cockpit& f = g.window;
    if (!f.laserOnFighter && !f.laserOnAsteroid) return;
    // Calls 1 to 6 under a lock only count; the seventh resets the count and resolves the lock.
    add16(f.laserTickCount, 1);
    if (f.laserTickCount < 7) return;
    f.laserTickCount = 0;
    resolveLaserLock(g);
}

void stepDroidMission(Game& g) {
    Cockpit& f = g.window;
    if (!f.droidOnMission) return;
    Sprite& droid = f.droid;
    droid.Top = g.ScreenH / 2 - 400;
    droid.Left = droid.Left + 50;
    skipErrors([&] { fireDroidLaser(g); });
    // At a factor of 0.98 a droid 1000 wide falls below 100 on the 114th step, which ends its
    // mission.
    skipErrors([&] { scalePicture(droid, 0.98); });
    // Sizes are exact floats, so the width keeps shrinking until it drops below 100.
    if (droid.Width < 100) {
        droid.Visible = false;
        // The laser flags stay untouched, so a lock still pending resolves after the droid has
        // gone.
        f.droidOnMission = false;
    }
}

void blinkPhaser(Game& g) {
    Cockpit& f = g.window;
    if (f.phaserBlinkCount == 0) return;
    f.phaserBeam.Visible = !f.phaserBeam.Visible;
    // From a count of 3 and a hidden beam, the calls show it, hide it, then toggle it on and force
    // it off as the count reaches 0.
    add16(f.phaserBlinkCount, -1);
    if (f.phaserBlinkCount < 1) f.phaserBeam.Visible = false;
}

void resolvePhaserHits(Game& g) {
    Cockpit& f = g.window;
    const Sprite& P = f.phaserBeam;
    if (!P.Visible) return;
    for (int i = 0; i < fighterCount; ++i)
        skipErrors([&] {
            bool hit;
            if (f.menu.fakeFighters.Checked) {
                // The fake test never looks at the beam again: one blink can take several.
                const Sprite& F = f.fighterOutlines(i);
                // The target's bottom edge must lie from 0 to 1200 below the beam's top. With the
                // beam at 5000, a bottom of 5500 hits and one of 6400 misses.
                hit = F.Left - 800 <= P.Left && P.Left <= F.Left + F.Width + 800 && P.Top <= F.Top + F.Height &&
                      F.Top + F.Height <= P.Top + 1200 && F.Visible;
            } else {
                const Sprite& F = f.fighters(i);
                hit = F.Left <= P.Left && P.Left <= F.Left + F.Width && P.Top <= F.Top + F.Height &&
                      F.Top + F.Height <= P.Top + 1200 && P.Visible && F.Visible;
            }
            if (hit) phaserHitsFighter(g, i);
        });
    // A fighter hit uses up the beam, so asteroids are tested only when every fighter was missed.
    if (!P.Visible) return;
    for (int i = 0; i < asteroidCount; ++i)
        skipErrors([&] {
            bool hit;
            if (f.menu.fakeAsteroids.Checked) {
                const Sprite& A = f.asteroidOutlines(i);
                // Unlike fighters, asteroids have no 1200 limit on how far below the beam's top
                // their bottom edge may be.
                hit = A.Left - 800 <= P.Left && P.Left <= A.Left + A.Width + 800 && P.Top <= A.Top + A.Height &&
                      A.Visible;
            } else {
                const Sprite& A = f.asteroids(i);
                hit = A.Left <= P.Left && P.Left <= A.Left + A.Width && P.Top <= A.Top + A.Height && P.Visible &&
                      A.Visible;
            }
            if (hit) phaserHitsAsteroid(g, i);
        });
}

}  // namespace sc
