#pragma once
// Asteroids: when they appear, and how they fly at the ship.
namespace sc {
struct Game;
void moveAsteroids(Game& g);
void bringInAsteroids(Game& g);
}  // namespace sc
