#pragma once
namespace sc {
struct Game;
// Let the game run (input, timers, frames) until `seconds` have passed on the time of day.
void waitSeconds(Game& g, double seconds);
}  // namespace sc
