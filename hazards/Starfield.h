#pragma once
// The star field drifting against the ship's motion, and how long the impact and blast pictures stay up.
namespace sc {
struct Game;
void driftStars(Game& g);
void expireEffects(Game& g);
}  // namespace sc
