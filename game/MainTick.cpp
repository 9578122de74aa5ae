/*
 * Advances the game by one tick, calling the phases of g.phases in a fixed order, with separate
 * skipErrors calls around the steps. Game over, refuelling, warp, pause and the ship's destruction
 * each end the tick at a different point, so the place of a step decides in which of these states
 * it still runs.
 */
#include "game/MainTick.h"

#include <cmath>

#include "hazards/CockpitJolt.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/Int16.h"
#include "state/ScoreText.h"

namespace sc {

namespace {

void flickerPanel(Cockpit& f) { f.blackoutPanel.Visible = !f.blackoutPanel.Visible; }

// A fighter's shot stays up only until the next tick.
void clearFighterShots(Cockpit& f) {
    for (int i = 0; i < fighterShotCount; ++i)
        skipErrors([&] {
            if (fighterShot(f, i).Visible) fighterShot(f, i).Visible = false;
        });
}

int drawSpawnRoll(Game& g) {
    // A draw of 0.01 with range 122 gives floor(1.22) + 1 = 2, the one value that spawns a
    // fighter. Without asteroids the smaller range makes that likelier.
    const int range = g.window.menu.noAsteroids.Checked ? 70 : 122;
    return static_cast<int>(std::floor(g.rnd() * range)) + 1;
}

void restoreJolt(Cockpit& f) {
    if (!f.joltActive) return;
    add16(f.joltTicks, 1);
    // The jolt ends on the eighth tick, and the count returns to 0 for the next one.
    if (f.joltTicks >= 8) {
        endJolt(f);
        f.joltTicks = 0;
        f.joltActive = false;
    }
}

void moveFighters(Game& g) {
    const TickPhases& p = g.phases;
    for (int i = 0; i < fighterCount; ++i)
        skipErrors([&] {
            if (!fighterSlot(g.window, i).Visible) return;
            if (i <= lastLeftFighter) p.moveLeftFighter(g, i);
            else if (i <= lastCentreFighter)
                p.moveCentreFighter(g, i);
            else
                p.moveRightFighter(g, i);
        });
}

}  // namespace

void mainTick(Game& g) {
    Cockpit& f = g.window;
    const TickPhases& p = g.phases;
    // The generator is seeded once; reseeding it from a coarse clock every tick would only repeat numbers.
    if (f.gameOver) return;
    if (f.electricalDamaged) skipErrors([&] { flickerPanel(f); });
    if (f.refuelling) return;
    clearFighterShots(f);
    skipErrors([&] { p.resolveDroidLaser(g); });
    int spawnRoll = 0;
    // Drawn before the warp test, so ticks during a warp use up a random number too.
    skipErrors([&] { spawnRoll = drawSpawnRoll(g); });
    if (f.warpSecondsLeft > 0) return;
    if (spawnRoll == 2 && !f.menu.noFighters.Checked) skipErrors([&] { p.spawnFighter(g); });
    skipErrors([&] { p.stepDroidMission(g); });
    skipErrors([&] { restoreJolt(f); });
    skipErrors([&] { p.blinkPhaser(g); });
    // The steps above, fighter spawning and the droid mission among them, go on during a pause;
    // steering and movement below do not.
    if (g.globals.paused) return;
    skipErrors([&] { p.pollJoystick(g); });
    skipErrors([&] { p.moveAsteroids(g); });
    if (f.menu.useMouse.Checked) skipErrors([&] { p.steerByMouse(g); });
    skipErrors([&] { p.flyTorpedoes(g); });
    skipErrors([&] { p.resolvePhaserHits(g); });
    if (f.hitFlash.Visible) {
        bool destroyed = false;
        skipErrors([&] { destroyed = p.takeShipHits(g); });
        if (destroyed) return;
    }
    skipErrors([&] { p.expireEffects(g); });
    if (!f.menu.noAsteroids.Checked) skipErrors([&] { p.bringInAsteroids(g); });
    skipErrors([&] { p.driftStars(g); });
    moveFighters(g);
}

}  // namespace sc
