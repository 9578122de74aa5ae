/*
 * Gathers damage flags from two structs into one bundle of references, so a write through it
 * changes the game's own state and the bundle must not outlive either struct.
 */
#include "state/DamageFlags.h"

#include "state/Cockpit.h"
#include "state/Globals.h"

namespace sc {

bool* DamageFlags::of(DamagedSystem system) const {
    switch (system) {
        case DamagedSystem::None: return nullptr;
        case DamagedSystem::Computer: return &computer;
        case DamagedSystem::Navigation: return &navigation;
        case DamagedSystem::Torpedo: return &torpedo;
        case DamagedSystem::Gun: return &gun;
        case DamagedSystem::Phaser: return &phaser;
        case DamagedSystem::Electrical: return &electrical;
    }
    return nullptr;
}

void DamageFlags::clearControls() const { gun = torpedo = phaser = navigation = false; }

DamageFlags damageFlags(Cockpit& f, Globals& gl) {
    // The braces bind in member order; all are bool, so a swapped pair would still compile.
    return {gl.gunDamaged,        gl.torpedoDamaged,   gl.phaserDamaged,
            gl.navigationDamaged, f.electricalDamaged, f.computerDamaged};
}

}  // namespace sc
