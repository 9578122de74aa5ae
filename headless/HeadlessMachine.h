#pragma once
// A whole game without a window, on virtual time and the headless devices, in a run folder of its own.
#include <cstdint>
#include <memory>

#include "headless/HeadlessDevices.h"
#include "headless/RunDirectory.h"
#include "headless/VirtualLoop.h"
#include "state/Game.h"
#include "state/Random.h"

namespace sc::headless {

// Create the game on `machine`, hand it to the loop and run its load handler.
Game& startGame(Machine machine, VirtualLoop& loop, float screenW, float screenH, std::unique_ptr<Game>& game);

// The machine made of a set of devices with the members' names HeadlessMachine uses (the loop
// is added by startGame).
template <typename Devices>
Machine machineOf(Devices& d) {
    Machine m;
    m.random = &d.random;
    m.sound = &d.sound;
    m.speech = &d.speech;
    m.joystick = &d.joystick;
    m.rumble = &d.rumble;
    m.clipboard = &d.clipboard;
    m.dialogs = &d.dialogs;
    return m;
}

class HeadlessMachine {
public:
    explicit HeadlessMachine(std::uint64_t seed = 1, float screenW = 15360, float screenH = 11520)
        : random(seed), screenW_(screenW), screenH_(screenH) {}

    RunDirectory runDir;
    VirtualLoop loop;
    SeededRandom random;
    NullSound sound;
    TimedSpeech speech;
    SettableJoystick joystick;
    NullRumble rumble;
    MemoryClipboard clipboard;
    NullDialogs dialogs;
    std::unique_ptr<Game> game;

    Game& start();

private:
    float screenW_, screenH_;
};

}  // namespace sc::headless
