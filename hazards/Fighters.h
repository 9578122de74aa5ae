#pragma once
// Enemy fighters arriving: when and where they appear.
namespace sc {
struct Game;
void spawnFighter(Game& g);
}  // namespace sc
