#pragma once
// The game's dice: floor(r x n) + 1 with r uniform in [0, 1).
#include <cmath>

#include "state/Game.h"

namespace sc {

inline int rollUpTo(Game& g, int n) { return static_cast<int>(std::floor(g.rnd() * n)) + 1; }

}  // namespace sc
