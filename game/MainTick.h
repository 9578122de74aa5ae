#pragma once
// The main tick.
namespace sc {

struct Game;

// The main tick, mainTicksPerSecond times a second.
void mainTick(Game& g);

}  // namespace sc
