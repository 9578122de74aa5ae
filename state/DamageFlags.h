#pragma once
// The six systems a hit can knock out, seen together. The flags stay where the game keeps them:
// the four controls among the globals, electrical and computer on the game window.
#include "state/DamageTable.h"

namespace sc {

struct Cockpit;
struct Globals;

struct DamageFlags {
    bool& gun;
    bool& torpedo;
    bool& phaser;
    bool& navigation;
    bool& electrical;
    bool& computer;

    // The flag a damage-table row sets; nullptr for a row whose damage leaves nothing to repair.
    bool* of(DamagedSystem system) const;
    // A new game repairs the controls; electrical and computer damage outlast it.
    void clearControls() const;
};

DamageFlags damageFlags(Cockpit& f, Globals& gl);

}  // namespace sc
