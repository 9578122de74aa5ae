#pragma once
// Which element a pointer event belongs to: the topmost visible picture, image, label or button
// under it. Shapes and lines take no input; the window gets what lies on none of them.
namespace sc {
struct Form1;
struct Sprite;
Sprite* elementAt(Form1& f, float x, float y);
}  // namespace sc
