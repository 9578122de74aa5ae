#include "hazards/Steering.h"

#include "hazards/WorldShift.h"
#include "state/Game.h"

namespace sc {

// Stick positions run 0..65535 with the centre near 32767; 0 is what an absent stick leaves behind.
void steerByJoystick(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver || g.globals.paused || g.globals.navigationDamaged) return;
    clearWorldMoving(f);
    for (int i = 0; i < fighterCount; ++i) {
        const double X = g.globals.joyX, Y = g.globals.joyY;
        if (X >= 1 && X <= 28999) shiftWorld(f, i, WorldMove::Right, 28000 / X * 234);
        if (X >= 35001) shiftWorld(f, i, WorldMove::Left, X / 10000 * 134);
        if (Y >= 1 && Y <= 28999) shiftWorld(f, i, WorldMove::Up, 28000 / Y * 134);
        if (Y >= 35001) shiftWorld(f, i, WorldMove::Down, Y / 20000 * 134);
    }
}

// The pointer's sense is the stick's reversed vertically: pointing above the centre moves the world down.
void steerByMouse(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver || g.globals.navigationDamaged || !f.menu.useMouse.Checked) return;
    clearWorldMoving(f);
    const double halfW = g.ScreenW / 2.0, halfH = g.ScreenH / 2.0;
    for (int i = 0; i < fighterCount; ++i) {
        if (f.mouseX > 0 && f.mouseX < halfW - 200) {
            // Near the left edge the amount would grow without bound; 1000 caps it at 460 twips.
            if (f.mouseX < 1000) f.mouseX = 1000;
            shiftWorld(f, i, WorldMove::Right, 46000.0 / f.mouseX * 10);
        }
        if (f.mouseX > halfW + 200) shiftWorld(f, i, WorldMove::Left, f.mouseX / 1000.0 * 20);
        if (f.mouseY > 0 && f.mouseY < halfH - 600) shiftWorld(f, i, WorldMove::Down, 22000.0 / f.mouseY * 25);
        if (f.mouseY > halfH + 100) shiftWorld(f, i, WorldMove::Up, f.mouseY / 5000.0 * 105);
    }
}

}  // namespace sc
