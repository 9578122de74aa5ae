#pragma once
// Which element a pointer event belongs to: the topmost visible picture, image, label or button
// under it. Shapes and lines take no input; the window gets what lies on none of them.
namespace sc {
struct Cockpit;
struct Game;
struct Sprite;
Sprite* elementAt(Cockpit& f, float x, float y);
// Deliver a pointer event at window twips to its element, in that element's own twips.
void routeMouseMove(Game& g, float x, float y, int buttons, int shift);
void routeMouseDown(Game& g, float x, float y, int button, int shift);
}  // namespace sc
