#include "hazards/Starfield.h"

#include "game/Game.h"

namespace sc {

void StarDrift(Game&) {}
void EffectTimeouts(Game&) {}

}  // namespace sc
