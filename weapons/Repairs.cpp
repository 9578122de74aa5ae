#include "weapons/Repairs.h"

#include "speech/DamageAnnouncement.h"
#include "speech/SpeechWindow.h"
#include "state/AnnouncerPhrases.h"
#include "state/DamageFlags.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc {

namespace {

struct RepairRow {
    DamagedSystem system;
    const char* status;
    const char* spoken;
};

// In the order the repairs are made: with several in one second the last has the final word.
constexpr RepairRow repairRows[] = {
    {DamagedSystem::Torpedo, "Torpedo control repaired", phrase::torpedoRepaired},
    {DamagedSystem::Computer, "Computer repaired", phrase::computerRepaired},
    {DamagedSystem::Electrical, "Electrical system repaired", phrase::electricalRepaired},
    {DamagedSystem::Gun, "Gun Control repaired", phrase::gunRepaired},
    {DamagedSystem::Phaser, "Phaser Control repaired", phrase::phaserRepaired},
    {DamagedSystem::Navigation, "Navigation repaired", phrase::navigationRepaired},
};

}  // namespace

void repairAllSystems(Game& g) {
    Cockpit& f = g.window;
    const DamageFlags damage = damageFlags(f, g.globals);
    for (const RepairRow& row : repairRows) {
        bool& damaged = *damage.of(row.system);
        if (!damaged) continue;
        damaged = false;
        // Only the rate comes back. The voice list keeps naming an installed voice: a number
        // written into it would name none.
        if (row.system == DamagedSystem::Computer) skipErrors([&] { setRateSlider(g, f.savedSpeechRate); });
        if (row.system == DamagedSystem::Electrical) f.blackoutPanel.Visible = false;
        f.statusLabel.caption = row.status;
        announceDamage(g, row.spoken);
    }
}

}  // namespace sc
