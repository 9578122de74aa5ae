#include "hazards/adapter/SdlJoystickReader.h"

namespace sc {
std::unique_ptr<JoystickReader> makeSdlJoystickReader() { return nullptr; }
}  // namespace sc
