#pragma once
// Waiting inside a handler while the game goes on running.
namespace sc {
struct Game;
// Let the game run (input, timers, frames) until `seconds` have passed on the time of day.
void waitSeconds(Game& g, double seconds);
}  // namespace sc
