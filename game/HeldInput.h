#pragma once
// Player input and the timers. Input that arrives while a timer handler waits inside itself (the
// warp's streaks, a picture shrinking) is held until that handler has returned: a long handler
// the player starts, such as the refuel, then runs beside the clock instead of inside its tick,
// where the clock could not count.
#include <functional>

namespace sc {

struct Game;

// Run the handler for one piece of input now, or hold it while a timer handler is running.
void dispatchInput(Game& g, std::function<void()> handler);
// Run held input in arrival order once no timer handler is running; each may wait inside itself,
// and the rest is then run from that wait, as input arriving then would be.
void releaseHeldInput(Game& g);

}  // namespace sc
