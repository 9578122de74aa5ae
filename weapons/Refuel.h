#pragma once
// Refuelling: the run back to Earth for shields.
namespace sc {
struct Game;
// About fourteen seconds, shields +20, ending in a warp.
void flyHomeToRefuel(Game& g);
}  // namespace sc
