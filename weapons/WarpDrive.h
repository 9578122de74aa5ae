#pragma once
// The warp drive: the jump itself and its per-second animation.
namespace sc {
struct Game;
// 20 seconds off the clock, four seconds of warp.
void startWarp(Game& g);
// The clock's per-second part of a warp: streaks, the sweep, the exit.
void stepWarp(Game& g);
}  // namespace sc
