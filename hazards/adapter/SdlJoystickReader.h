#pragma once
// The joystick reader and the strike rumble over SDL2: a plain stick or a standard game pad.
#include <memory>

#include "state/JoystickReader.h"
#include "state/Rumble.h"

namespace sc {

// One device, two faces: the game polls it as joystick 0 and shakes it when the ship is struck.
struct SdlJoystick : JoystickReader, Rumble {};

// Joystick 0 is the first one attached; hot-plugged sticks are picked up and dropped. A pad SDL
// knows the layout of is read through that layout, so the face buttons A, B, X, Y (on the other
// common layout: cross, circle, square, triangle) are buttons 1 to 4 and the left stick steers.
std::unique_ptr<SdlJoystick> makeSdlJoystickReader();

}  // namespace sc
