#pragma once
// The main tick.
namespace sc {

struct Game;

// The main tick, 64 times a second.
void mainTick(Game& g);

}  // namespace sc
