#pragma once
// What a damage roll of 1..9 knocks out. Status texts and spoken phrases differ on purpose.
#include "state/AnnouncerPhrases.h"

namespace sc {

enum class DamagedSystem { None, Computer, Navigation, Torpedo, Gun, Phaser, Electrical };

struct DamageRow {
    const char* status;  // nullptr leaves the status line as it was
    const char* spoken;
    DamagedSystem system;
};

inline constexpr DamageRow damageTable[9] = {
    {nullptr, phrase::environmentDamaged, DamagedSystem::None},
    {"Computer Damaged", phrase::computerDamaged, DamagedSystem::Computer},
    {"Navigation controls damaged", phrase::navigationDamaged, DamagedSystem::Navigation},
    {nullptr, phrase::oxygenDown, DamagedSystem::None},
    {nullptr, phrase::communicationsDamaged, DamagedSystem::None},
    {"Torpedo Controls Damaged", phrase::torpedoDamaged, DamagedSystem::Torpedo},
    {"Gun Controls Damaged", phrase::gunDamaged, DamagedSystem::Gun},
    {"Phaser Controls damaged", phrase::phaserDamaged, DamagedSystem::Phaser},
    {"Electrical system damaged", phrase::electricalDamaged, DamagedSystem::Electrical},
};

}  // namespace sc
