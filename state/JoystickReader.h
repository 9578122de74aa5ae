#pragma once
// The joystick as the core reads it: stick position and buttons.
#include <cstdint>

namespace sc {

struct JoystickState {
    std::uint32_t x = 32767, y = 32767;  // 0..65535, centre near 32767
    std::uint32_t buttons = 0;           // bit n = button n
};

struct JoystickReader {
    virtual ~JoystickReader() = default;
    // False when joystick `id` is not attached.
    virtual bool capabilities(int id) = 0;
    virtual bool read(int id, JoystickState& out) = 0;
};

}  // namespace sc
