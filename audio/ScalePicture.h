#pragma once
// Growing or shrinking a picture by a factor.
namespace sc {
struct Sprite;
// Multiply a picture's size by `factor`; the renderer always stretches the original image.
void scalePicture(Sprite& picture, double factor);
}  // namespace sc
