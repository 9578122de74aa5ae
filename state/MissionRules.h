#pragma once
// The mission's fixed rules: how long it lasts and how often the main tick runs.

namespace sc {

// The mission clock counts up to this many seconds; reaching it wins the game.
inline constexpr int missionSeconds = 240;

// The main tick's rate: what a 1 ms timer really delivered when the game was tuned.
inline constexpr int mainTicksPerSecond = 64;

}  // namespace sc
