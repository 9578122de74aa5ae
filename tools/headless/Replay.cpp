/*
 * Parses the whole script before building the machine that plays it, and hands over to the random
 * soak when the player returns a step for one.
 */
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
    HeadlessScriptRun run(*script);
    // The soak continues in the machine and game the script has just played on; null means no
    // soak, so the status is 0.
    if (const ScriptStep* soak = run.player.play(out))
        return runSoak(run.machine, run.game, soak->ticks, script->seed, out, std::cerr);
    return 0;
}

}  // namespace sc::headless
