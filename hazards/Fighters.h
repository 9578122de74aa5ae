#pragma once
// Enemy fighters arriving: when and where they appear, and shrinking a picture back after use.
namespace sc {
struct Game;
void spawnFighter(Game& g);
// Shrink an asteroid (restoreAsteroidPicture) or fighter (restoreFighterPicture) picture back to its starting size.
void restoreAsteroidPicture(Game& g, int i);
void restoreFighterPicture(Game& g, int i);
}  // namespace sc
