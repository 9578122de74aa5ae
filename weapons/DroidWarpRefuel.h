#pragma once
namespace sc {
struct Game;
// Launch the droid on a strike mission, at most once every 20 seconds.
void SendR2D2(Game& g);
// 20 seconds off the clock, four seconds of warp.
void Warp(Game& g);
// The run back to Earth: about fourteen seconds, shields +20, ending in a warp.
void Refuel(Game& g);
// The clock's per-second part of a warp: streaks, the sweep, the exit.
void WarpPhase(Game& g);
}  // namespace sc
