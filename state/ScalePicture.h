#pragma once
// Growing or shrinking a picture by a factor, and back to its starting size.
namespace sc {
struct Game;
struct Sprite;
// Multiply a picture's size by `factor`; the renderer always stretches the original image.
void scalePicture(Sprite& picture, double factor);
// Shrink an asteroid or fighter picture back to its starting size, a step at a time.
void restoreAsteroidPicture(Game& g, int i);
void restoreFighterPicture(Game& g, int i);
}  // namespace sc
