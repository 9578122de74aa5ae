#pragma once
// The help message's text.
#include <string>
namespace sc {
// The help message: the mouse, the joystick and the keys.
std::string helpText();
}  // namespace sc
