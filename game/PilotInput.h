#pragma once
// Mouse or joystick: choosing the pilot's control, and polling the stick and its fire buttons.
namespace sc {
struct Game;
bool initJoystick(Game& g, int number);
void pollJoystick(Game& g);
void useJoystickClicked(Game& g);
void useMouseClicked(Game& g);
}  // namespace sc
