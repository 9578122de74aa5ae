#pragma once
// Steering the ship with the joystick or the mouse.
namespace sc {
struct Game;
// Joystick steering: shift the world against the stick.
void steerByJoystick(Game& g);
// Mouse steering: shift the world against the pointer's offset from the centre.
void steerByMouse(Game& g);
}  // namespace sc
