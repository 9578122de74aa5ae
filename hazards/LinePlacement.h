#pragma once
// Placing a line sprite by its end points.
#include "state/Sprite.h"

namespace sc {

// End points are worked out in double and held as single, like every position.
inline void placeLine(Sprite& line, double x1, double y1, double x2, double y2) {
    line.X1 = static_cast<float>(x1);
    line.Y1 = static_cast<float>(y1);
    line.X2 = static_cast<float>(x2);
    line.Y2 = static_cast<float>(y2);
}

}  // namespace sc
