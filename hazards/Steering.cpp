#include "hazards/Steering.h"

#include "game/Game.h"

namespace sc {

void MoveShip(Game&) {}
void MMove(Game&) {}

}  // namespace sc
