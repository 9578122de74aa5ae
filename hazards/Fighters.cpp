#include "hazards/Fighters.h"

#include "game/Game.h"

namespace sc {

void TieFighter(Game&) {}
void MinusZoom(Game&, int) {}
void MinusZoom1(Game&, int) {}
void MoveTieFighter(Game&, int) {}
void MoveTieFighter2(Game&, int) {}
void MoveTiefighter1(Game&, int) {}

}  // namespace sc
