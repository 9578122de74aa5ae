#pragma once
// Launching a torpedo into a free slot.
namespace sc {
struct Game;
// Launch a torpedo into the lowest free slot; the tick flies it.
void fireTorpedo(Game& g);
}  // namespace sc
