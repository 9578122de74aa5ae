#pragma once
// The levels dialog "Set Levels": exists only while open.
#include <cstdint>

namespace sc {

struct Form2 {
    bool loaded = false;
    bool Visible = false;
    std::int16_t VScroll[9] = {};  // bars 1..9 at index 0..8
};

}  // namespace sc
