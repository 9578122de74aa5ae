// A replay script of any bytes, as one may come from anyone: reading it either names a wrong line
// or gives inputs that are written back as lines reading the same; a short one plays on the
// headless machine to its end without a crash or a sanitizer report.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "headless/HeadlessMachine.h"
#include "headless/ReplayScript.h"
#include "headless/ScriptPlayer.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Played only when it is over within this much game time, so a run ends quickly.
constexpr double longestPlayed = 5;

bool sameInput(const sc::headless::ScriptInput& a, const sc::headless::ScriptInput& b) {
    return a.kind == b.kind && a.key == b.key && a.x == b.x && a.y == b.y && a.buttons == b.buttons &&
           a.shift == b.shift && a.joystick.x == b.joystick.x && a.joystick.y == b.joystick.y &&
           a.joystick.buttons == b.joystick.buttons && a.menu == b.menu && a.text == b.text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace sc::headless;
    static const std::string scratch = sc::fuzz::enterScratchFolder();
    std::istringstream in(sc::fuzz::text(data, size));
    ScriptError error;
    const std::optional<ReplayScript> script = parseScript(in, error);
    if (!script) {
        FUZZ_CHECK(error.line >= 1 && !error.message.empty());
        return 0;
    }
    double last = 0;
    for (const ScriptStep& step : script->steps) {
        if (step.kind == ScriptStep::Kind::soak) return 0;
        last = std::max(last, step.at);
        // Times past a recording's (whole milliseconds, which read back exactly) are only played.
        if (step.kind != ScriptStep::Kind::input || step.at > 1e9) continue;
        const double at = static_cast<double>(static_cast<long long>(step.at * 1000)) / 1000;
        std::istringstream line(scriptLine(at, step.input));
        ScriptError again;
        const std::optional<ReplayScript> back = parseScript(line, again);
        FUZZ_CHECK(back && back->steps.size() == 1);
        FUZZ_CHECK(sameInput(back->steps[0].input, step.input));
    }
    if (last > longestPlayed || script->screenW > 100000 || script->screenH > 100000) return 0;
    HeadlessScriptRun run(*script);
    std::ostringstream out;
    run.player.play(out);
    return 0;
}
