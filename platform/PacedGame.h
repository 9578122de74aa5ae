#pragma once
// A mission recorded as it is played, or a replay script played back, in the game window. Both
// run the game on a virtual clock held to the wall clock, with the headless runner's voice timing
// and input devices, so what is recorded replays anywhere to the state it ended in.
#include <chrono>
#include <cstdint>
#include <ostream>

#include "headless/ReplayScript.h"

namespace sc {

class SdlApp;

struct PacedOptions {
    bool timing = false;
    std::chrono::steady_clock::time_point started;
    double replaySpeed = 1;  // virtual seconds per wall second
};

// Plays `script` and writes to `out` what the headless runner writes for it. Runs in a scratch
// folder of its own, so no file of the player's is read or written. Returns the exit status.
int playReplay(SdlApp& app, const headless::ReplayScript& script, std::ostream& out, const PacedOptions& options);
// Plays as usual, in the current folder with the player's settings, writing the mission to `script`.
int playRecording(SdlApp& app, std::ostream& script, std::uint64_t seed, const PacedOptions& options);

}  // namespace sc
