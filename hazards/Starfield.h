#pragma once
namespace sc {
struct Game;
void StarDrift(Game& g);
void EffectTimeouts(Game& g);
}  // namespace sc
