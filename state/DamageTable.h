#pragma once
// What a damage roll of 1..9 knocks out. Status texts and spoken phrases differ on purpose.
namespace sc {

enum class DamagedSystem { None, Computer, Navigation, Torpedo, Gun, Phaser, Electrical };

struct DamageRow {
    const char* status;  // nullptr leaves the status line as it was
    const char* spoken;
    DamagedSystem system;
};

inline constexpr DamageRow damageTable[9] = {
    {nullptr, "Environmental controls damaged", DamagedSystem::None},
    {"Computer Damaged", "Computer damaged", DamagedSystem::Computer},
    {"Navigation controls damaged", "Navigation controls damaged", DamagedSystem::Navigation},
    {nullptr, "Oxygen levels down 10 percent", DamagedSystem::None},
    {nullptr, "Communications damaged", DamagedSystem::None},
    {"Torpedo Controls Damaged", "Torpedo controls damaged", DamagedSystem::Torpedo},
    {"Gun Controls Damaged", "Gun controls damaged", DamagedSystem::Gun},
    {"Phaser Controls damaged", "Phaser Control damaged", DamagedSystem::Phaser},
    {"Electrical system damaged", "Electrical system damaged", DamagedSystem::Electrical},
};

}  // namespace sc
