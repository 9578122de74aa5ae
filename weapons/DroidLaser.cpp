/*
 * Picks one visible target, draws the beam to it and records the lock as a slot index plus a flag
 * telling asteroid from fighter.
 */
#include "weapons/DroidLaser.h"

#include "state/Game.h"

namespace sc {

namespace {

void aimAt(Cockpit& f, const Sprite& target, int i) {
    const Sprite& droid = f.droid;
    Sprite& beam = droidLaser(f);
    beam.X1 = droid.Left + droid.Width;
    beam.X2 = target.Left;
    beam.Y1 = droid.Top + 100;
    beam.Y2 = target.Top + target.Height / 2;
    beam.Visible = true;
    f.laserTargetIndex = static_cast<std::int16_t>(i);
}

}  // namespace

// The lock is only ever set here; the tick's resolution clears it.
void fireDroidLaser(Game& g) {
    Cockpit& f = g.window;
    for (int i = 0; i < fighterCount; ++i) {
        // The index test comes first because the loop runs to fighterCount and must not read past
        // the asteroid slots.
        if (i < asteroidCount && asteroidSlot(f, i).Visible) {
            aimAt(f, asteroidSlot(f, i), i);
            f.laserOnAsteroid = true;
            return;
        }
        if (fighterSlot(f, i).Visible) {
            aimAt(f, fighterSlot(f, i), i);
            f.laserOnFighter = true;
            return;
        }
    }
}

}  // namespace sc
