/*
 * Both timer handlers have empty bodies, so calling them changes nothing.
 */
#include "weapons/MissionClock.h"

#include "game/Game.h"

namespace sc {

void Timer2_Timer(Game&) {}
void Timer3_Timer(Game&) {}

}  // namespace sc
