#pragma once
// The droid's laser: picking what it shoots at.
namespace sc {
struct Game;
// Aim the droid's laser at the first visible target, asteroid i before fighter i.
void fireDroidLaser(Game& g);
}  // namespace sc
