#pragma once
namespace sc {
struct Game;
void TieFighter(Game& g);
// Shrink an asteroid (MinusZoom) or fighter (MinusZoom1) picture back to its starting size.
void MinusZoom(Game& g, int i);
void MinusZoom1(Game& g, int i);
void MoveTieFighter(Game& g, int i);   // slots 0..8
void MoveTieFighter2(Game& g, int i);  // slots 9..11
void MoveTiefighter1(Game& g, int i);  // slots 12..19
}  // namespace sc
