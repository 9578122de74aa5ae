#include "game/MainTick.h"

#include <cmath>

#include "game/ErrorPolicy.h"
#include "game/Game.h"
#include "game/Int16.h"
#include "game/ScoreText.h"

namespace sc {

void Boom(Game& g) {
    Form1& f = g.window;
    if (f.joltActive) return;
    addToScore(g, -50);
    f.Picture1.Top += 100;
    f.Picture2.Top += 100;
    f.Image1.Top += 100;
    f.Shape5.Top += 100;
    f.joltActive = true;
}

void Boom1(Game& g) {
    Form1& f = g.window;
    f.Picture1.Top -= 100;
    f.Picture2.Top -= 100;
    f.Image1.Top -= 100;
    f.Shape5.Top -= 100;
}

namespace {

void flickerPanel(Game& g) { g.window.Picture13.Visible = !g.window.Picture13.Visible; }

// A fighter's shot stays up only until the next tick.
void clearFighterShots(Game& g) {
    for (int i = 10; i <= 30; ++i)
        skipErrors([&] {
            if (g.window.Line4(i).Visible) g.window.Line4(i).Visible = false;
        });
}

int drawSpawnRoll(Game& g) {
    const int range = g.window.menu.NoAs.Checked ? 70 : 122;
    return static_cast<int>(std::floor(g.rnd() * range)) + 1;
}

void restoreJolt(Game& g) {
    Form1& f = g.window;
    if (!f.joltActive) return;
    add16(f.joltTicks, 1);
    if (f.joltTicks >= 8) {
        Boom1(g);
        f.joltTicks = 0;
        f.joltActive = false;
    }
}

void moveFighters(Game& g) {
    const TickPhases& p = g.phases;
    for (int i = 0; i <= 19; ++i)
        skipErrors([&] {
            if (!fighterSlot(g.window, i).Visible) return;
            if (i <= 8) p.MoveTieFighter(g, i);
            else if (i <= 11) p.MoveTieFighter2(g, i);
            else p.MoveTiefighter1(g, i);
        });
}

}  // namespace

void Timer1_Timer(Game& g) {
    Form1& f = g.window;
    const TickPhases& p = g.phases;
    // The generator is seeded once; reseeding it from a coarse clock every tick would only repeat numbers.
    if (f.gameOver) return;
    if (f.electricalDamaged) skipErrors([&] { flickerPanel(g); });
    if (f.refuelling) return;
    clearFighterShots(g);
    skipErrors([&] { p.DroidLaserResolution(g); });
    int spawnRoll = 0;
    skipErrors([&] { spawnRoll = drawSpawnRoll(g); });
    if (f.warpSecondsLeft > 0) return;
    if (spawnRoll == 2 && !f.menu.NoTie.Checked) skipErrors([&] { p.TieFighter(g); });
    skipErrors([&] { p.DroidMissionStep(g); });
    skipErrors([&] { restoreJolt(g); });
    skipErrors([&] { p.PhaserBlink(g); });
    if (g.globals.paused) return;
    skipErrors([&] { p.PollJoystick(g); });
    skipErrors([&] { p.MoveObj(g); });
    if (f.menu.UMouse.Checked) skipErrors([&] { p.MMove(g); });
    skipErrors([&] { p.TorpedoFlight(g); });
    skipErrors([&] { p.PhaserHits(g); });
    if (f.Picture9.Visible) {
        bool destroyed = false;
        skipErrors([&] { destroyed = p.ShipHitDamage(g); });
        if (destroyed) return;
    }
    skipErrors([&] { p.EffectTimeouts(g); });
    if (!f.menu.NoAs.Checked) skipErrors([&] { p.AsteroidAppearance(g); });
    skipErrors([&] { p.StarDrift(g); });
    moveFighters(g);
}

}  // namespace sc
