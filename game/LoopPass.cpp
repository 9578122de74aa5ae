#include "game/LoopPass.h"

#include <algorithm>

#include "game/HeldInput.h"
#include "state/Game.h"

namespace sc {

void loopPass(Game* game, LoopSteps& steps) {
    steps.pollInput();
    if (game) {
        releaseHeldInput(*game);
        game->timers.runDue(steps.currentTime());
        // What a timer handler held back runs as soon as it has returned.
        releaseHeldInput(*game);
    }
    steps.presentFrameIfDue();
}

void sleepUntilNextEvent(Game* game, LoopSteps& steps, double deadline) {
    steps.sleepUntil(game ? std::min(deadline, game->timers.nextDue()) : deadline);
}

void loopUntil(Game* game, LoopSteps& steps, double deadline) {
    while (steps.currentTime() < deadline) {
        loopPass(game, steps);
        sleepUntilNextEvent(game, steps, deadline);
    }
}

}  // namespace sc
