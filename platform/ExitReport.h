#pragma once
// What the game leaves behind when it ends, however it was played: the state file the end-to-end
// tests read, the timing lines the benchmarks read, and the last messages for the player.
#include <chrono>
#include <functional>
#include <string>

namespace sc {

struct Game;
class SdlApp;
class ImGuiDialogs;
class FrameStatistics;

// SPACECOMBAT_STATE_FILE, when set: the state digest at `seconds`, the main tick's longest gap
// and what the instruments showed.
void writeStateFile(Game& g, double seconds);
// SPACECOMBAT_TIMING's lines at exit: first frame, frames and their rate, the frame statistics.
void printTimingAtExit(SdlApp& app, std::chrono::steady_clock::time_point t0, const FrameStatistics& stats);
// Shows the messages left for the player (a failed save, say), `failure` last, in the window
// before it goes; returns the exit status.
int tellAtEnd(SdlApp& app, ImGuiDialogs& dialogs, const std::string& failure);
// For SPACECOMBAT_TIMING: after every frame, the frame counted, and once a second the frames so
// far on the wall clock, so a benchmark can count the frames of any stretch of the run.
std::function<void()> countFrames(SdlApp& app, FrameStatistics& stats);
// SPACECOMBAT_TIMING_SETTLE: seconds after the first frame before the frame statistics count.
double settleSeconds();
// Seconds since the start of the wall clock, comparable with another program's (`date +%s.%N`).
double wallClockSeconds();

}  // namespace sc
