#pragma once
// The joystick reader over SDL2.
#include <memory>

#include "hazards/JoystickReader.h"

namespace sc {
// Joystick 0 is the first one attached; hot-plugged sticks are picked up and dropped.
std::unique_ptr<JoystickReader> makeSdlJoystickReader();
}  // namespace sc
