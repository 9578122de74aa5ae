#include "game/TargetDestruction.h"

#include "game/Game.h"

namespace sc {

void TorpedoFlight(Game&) {}

}  // namespace sc
