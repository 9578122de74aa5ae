#include "game/PhaserAndDroid.h"

#include "game/Game.h"

namespace sc {

void DroidLaserResolution(Game&) {}
void DroidMissionStep(Game&) {}
void PhaserBlink(Game&) {}
void PhaserHits(Game&) {}

}  // namespace sc
