#pragma once
// Enemy fighters arriving: when and where they appear, and shrinking a picture back after use.
namespace sc {
struct Game;
void TieFighter(Game& g);
// Shrink an asteroid (MinusZoom) or fighter (MinusZoom1) picture back to its starting size.
void MinusZoom(Game& g, int i);
void MinusZoom1(Game& g, int i);
}  // namespace sc
