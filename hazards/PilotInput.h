#pragma once
namespace sc {
struct Game;
struct Sprite;
bool InitJoystick(Game& g, int number);
void PollJoystick(Game& g);
void UJoy_Click(Game& g);
void UMouse_Click(Game& g);
// A mouse move over `element` (nullptr: the window itself) at element-relative twips.
void MouseMoveOn(Game& g, Sprite* element, int button, int shift, float x, float y);
}  // namespace sc
