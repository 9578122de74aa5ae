#pragma once
// Writes a game as it is played into a replay script: the seed, the settings it started from,
// and every input at the virtual time it takes effect. Each line is flushed as it is written, so
// a crash keeps what was played up to the last whole second.
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "headless/ReplayScript.h"
#include "headless/ScriptPlayer.h"
#include "headless/VirtualLoop.h"

namespace sc::headless {

class ScriptRecorder {
public:
    // `origin` is the loop's time when the cockpit opened, as the player counts script times.
    ScriptRecorder(std::ostream& out, VirtualLoop& loop, ScriptTargets targets, double origin);
    void writeStart(std::uint64_t seed, float screenW, float screenH, const std::string& settingsFile);
    // Schedules `input` on the loop at the first whole millisecond that is after the loop's time,
    // after the inputs before it and not before `wallTime` (the virtual time the wall clock shows),
    // and writes it. Returns that time.
    double record(const ScriptInput& input, double wallTime);
    // Plays on in steps of a second, each written as a run, until the game ends (ProgramEnded
    // escapes); then the last run and a digest, so the script replays to where the game ended.
    [[noreturn]] void play();
    // Ends the script at the loop's time; for a game that ended.
    void writeEnd();

private:
    std::ostream& out_;
    VirtualLoop& loop_;
    ScriptTargets targets_;
    double origin_;
    long lastMs_ = 0;
    bool ended_ = false;
};

}  // namespace sc::headless
