#include "game/NewGame.h"

#include "game/Game.h"

namespace sc {

void NwGame(Game&) {}
void ClearAll(Game&) {}

}  // namespace sc
