#pragma once
namespace sc {
struct Game;
// Torpedo flight and hits, one step per tick.
void TorpedoFlight(Game& g);
}  // namespace sc
