#pragma once
// Where the pointer is, for mouse steering: each element with a mouse-move handler reports it in its own frame.
namespace sc {
struct Game;
struct Sprite;
// A mouse move over `element` (nullptr: the window itself) at element-relative twips.
void onMouseMoveOver(Game& g, Sprite* element, int button, int shift, float x, float y);
}  // namespace sc
