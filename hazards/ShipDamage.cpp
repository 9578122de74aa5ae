#include "hazards/ShipDamage.h"

#include <string>

#include "hazards/Draws.h"
#include "speech/DamageAnnouncement.h"
#include "speech/SpeechWindow.h"
#include "state/AnnouncerPhrases.h"
#include "state/DamageFlags.h"
#include "state/DamageTable.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/Int16.h"
#include "state/Rumble.h"
#include "weapons/ClockText.h"

namespace sc {

namespace {

void destroyShip(Game& g) {
    Cockpit& f = g.window;
    announceVoice(g, phrase::shipDestroyed);
    setClockText(g, "Shields Down");  // the clock figure goes with it
    f.electricalDamaged = false;
    f.blackoutPanel.Visible = false;
    f.gameOver = true;
}

// The rate is slowed before the report, so the report itself is already spoken slowly.
void damageComputer(Game& g) {
    g.window.computerDamaged = true;
    skipErrors([&] { g.window.savedSpeechRate = clamp16(g.speechWindow.rateSlider.Value); });
    skipErrors([&] { setRateSlider(g, -7); });
}

}  // namespace

void applyDamage(Game& g, const DamageRow& row) {
    Cockpit& f = g.window;
    if (row.status) f.statusLabel.caption = row.status;
    if (row.system == DamagedSystem::Computer) damageComputer(g);
    else if (bool* flag = damageFlags(f, g.globals).of(row.system)) *flag = true;
    announce(g, row.spoken);
}

// A hit is resolved once this phase has seen the flash in eight ticks; later strikes meanwhile only move it.
bool takeShipHits(Game& g) {
    Cockpit& f = g.window;
    if (!f.hitFlash.Visible) return false;
    add16(f.shipHitTicks, 1);
    if (f.shipHitTicks < 8) return false;
    add16(f.shields, -5);
    if (f.shields <= 0) {
        // shipHitTicks is left at 8: the next game resolves its first hit at once.
        destroyShip(g);
        return true;
    }
    const int damageRoll = rollUpTo(g, 20);
    const bool voice = f.menu.voice.Checked;
    if (damageRoll < 10 && voice && f.menu.announceDamage.Checked) applyDamage(g, damageTable[damageRoll - 1]);
    if (damageRoll >= 10 && voice && f.menu.announceShields.Checked)
        announce(g, phrase::shieldsDown.with(std::to_string(f.shields)));
    f.shipHitTicks = 0;
    f.hitFlash.Visible = false;
    return false;
}

void feelStrike(Game& g) {
    if (g.machine.rumble) g.machine.rumble->shipStruck();
}

}  // namespace sc
