#include "hazards/Asteroids.h"

#include "game/Game.h"

namespace sc {

void MoveObj(Game&) {}
void AsteroidAppearance(Game&) {}

}  // namespace sc
