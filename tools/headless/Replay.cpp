#include "tools/headless/Replay.h"

#include <iostream>

#include "headless/HeadlessMachine.h"
#include "headless/ReplayScript.h"
#include "headless/ScriptPlayer.h"
#include "tools/headless/Soak.h"

namespace sc::headless {

int runScript(std::istream& in, std::ostream& out, std::string& error) {
    ScriptError problem;
    const std::optional<ReplayScript> script = parseScript(in, problem);
    if (!script) {
        error = problem.text();
        return 2;
    }
    HeadlessMachine m(script->seed, script->screenW, script->screenH);
    writeScriptSettings(*script);
    m.speech.schedule = [&m](double delay, std::function<void()> event) { m.loop.at(m.loop.now + delay, std::move(event)); };
    Game& g = m.start();
    ScriptPlayer player(*script, ScriptTargets{&g, &m.joystick, &m.clipboard, {}, {}}, m.loop, m.speech, m.loop.now);
    if (const ScriptStep* soak = player.play(out)) return runSoak(m, g, soak->ticks, script->seed, out, std::cerr);
    return 0;
}

}  // namespace sc::headless
