#pragma once
// A game on the real espeak voice and the real-time loop, in a run folder of its own, with only the
// announcer running: no phrase but the benchmark's is spoken.
#include <functional>
#include <memory>

#include "bench/real_time_loop.h"
#include "game/Startup.h"
#include "headless/HeadlessDevices.h"
#include "headless/HeadlessMachine.h"
#include "headless/RunDirectory.h"
#include "speech/adapter/EspeakVoice.h"
#include "state/Game.h"
#include "state/Random.h"

namespace sc::bench {

struct RealVoiceGame {
    headless::RunDirectory folder;  // the settings written at the end go there
    RealTimeLoop loop;
    std::unique_ptr<SpeechEngine> engine =
        makeEspeakVoice([this](std::function<void()> t) { loop.post(std::move(t)); });
    SeededRandom random{1};
    headless::NullSound sound;
    headless::MemoryClipboard clipboard;
    headless::NullDialogs dialogs;
    headless::SettableJoystick joystick;
    headless::NullRumble rumble;
    SpeechEngine& speech = *engine;
    Game game{machine()};

    RealVoiceGame() {
        loop.game = &game;
        openCockpit(game);
        for (int id : {game.mainTimer, game.secondTimer, game.warningLampTimer}) game.timers[id].Enabled = false;
    }
    RealVoiceGame(const RealVoiceGame&) = delete;
    RealVoiceGame& operator=(const RealVoiceGame&) = delete;

private:
    Machine machine() {
        Machine m = headless::machineOf(*this);
        m.loop = &loop;
        return m;
    }
};

}  // namespace sc::bench
