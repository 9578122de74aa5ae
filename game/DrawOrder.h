#pragma once
// The order the playfield's sprites are drawn in.
#include <vector>

namespace sc {
struct Cockpit;
struct Sprite;
// Back to front: shapes, lines, images and labels by z-order, then pictures and the button by z-order.
std::vector<Sprite*> drawOrder(Cockpit& f);
}  // namespace sc
