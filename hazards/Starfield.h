#pragma once
// The star field drifting against the ship's motion, and how long the impact and blast pictures stay up.
namespace sc {
struct Game;
void StarDrift(Game& g);
void EffectTimeouts(Game& g);
}  // namespace sc
