#include "headless/HeadlessMachine.h"

#include "game/Startup.h"

namespace sc::headless {

Game& startGame(Machine machine, VirtualLoop& loop, float screenW, float screenH, std::unique_ptr<Game>& game) {
    machine.loop = &loop;
    game = std::make_unique<Game>(machine, screenW, screenH);
    loop.game = game.get();
    OpenGameWindow(*game);
    return *game;
}

Game& HeadlessMachine::start() {
    Machine m;
    m.random = &random;
    m.sound = &sound;
    m.speech = &speech;
    m.joystick = &joystick;
    m.clipboard = &clipboard;
    m.dialogs = &dialogs;
    return startGame(m, loop, screenW_, screenH_, game);
}

}  // namespace sc::headless
