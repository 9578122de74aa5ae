#include "hazards/ShipDamage.h"

#include "game/Game.h"

namespace sc {

bool ShipHitDamage(Game&) { return false; }

}  // namespace sc
