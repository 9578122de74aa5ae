#include "weapons/Repairs.h"

#include "game/ErrorPolicy.h"
#include "game/Game.h"
#include "speech/SpeechWindow.h"
#include "weapons/DamageAnnouncement.h"

namespace sc {

namespace {

void reportRepair(Game& g, const char* status, const char* phrase) {
    g.window.Label5.caption = status;
    announceDamage(g, phrase);
}

}  // namespace

void repairAllSystems(Game& g) {
    Form1& f = g.window;
    Globals& gl = g.globals;
    if (gl.torpedoDamaged) {
        gl.torpedoDamaged = false;
        reportRepair(g, "Torpedo control repaired", "Torpedo control repaired");
    }
    if (f.computerDamaged) {
        f.computerDamaged = false;
        // Only the rate comes back. The voice list keeps naming an installed voice: a number
        // written into it would name none.
        skipErrors([&] { setRateSlider(g, f.savedSpeechRate); });
        reportRepair(g, "Computer repaired", "Computer repaired");
    }
    if (f.electricalDamaged) {
        f.electricalDamaged = false;
        f.Picture13.Visible = false;
        reportRepair(g, "Electrical system repaired", "Electrical system repaired");
    }
    if (gl.gunDamaged) {
        gl.gunDamaged = false;
        reportRepair(g, "Gun Control repaired", "Gun control repaired");
    }
    if (gl.phaserDamaged) {
        gl.phaserDamaged = false;
        reportRepair(g, "Phaser Control repaired", "Phaser control repaired");
    }
    if (gl.navigationDamaged) {
        gl.navigationDamaged = false;
        reportRepair(g, "Navigation repaired", "Navigation repaired");
    }
}

}  // namespace sc
