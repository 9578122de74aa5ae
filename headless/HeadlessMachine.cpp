/*
 * Builds a game on a machine and ties it to the virtual loop.
 */
#include "headless/HeadlessMachine.h"

#include "game/Startup.h"

namespace sc::headless {

Game& startGame(Machine machine, VirtualLoop& loop, float screenW, float screenH, std::unique_ptr<Game>& game) {
    machine.loop = &loop;
    game = std::make_unique<Game>(machine, screenW, screenH);
    // Set before openCockpit, so loop calls made while it runs find the game.
    loop.game = game.get();
    openCockpit(*game);
    return *game;
}

Game& HeadlessMachine::start() { return startGame(machineOf(*this), loop, screenW_, screenH_, game); }

}  // namespace sc::headless
