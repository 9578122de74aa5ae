#include "hazards/MouseCapture.h"

#include <algorithm>
#include <cmath>

#include "state/Game.h"
#include "state/Int16.h"

namespace sc {

namespace {

template <std::size_t N>
bool inPool(Pool<N>& pool, const Sprite* s) {
    return s->index >= 0 && s->index < Pool<N>::size() && &pool.items[static_cast<std::size_t>(s->index)] == s;
}

// Whole twips, halves to even. mouseX/mouseY are 16-bit: a position past 32767 twips (a display wider
// than 2.84 times its height) is held at the edge of the range instead of being dropped.
std::int16_t storedTwips(float v) { return clamp16(std::llrint(std::clamp(v, -1e9f, 1e9f))); }

}  // namespace

void onMouseMoveOver(Game& g, Sprite* element, int, int, float x, float y) {
    Cockpit& f = g.window;
    float mx, my;
    if (!element || element == &f.mousePadLabel || element == &f.blackoutPanel) {
        mx = x, my = y;
    } else if (element == &f.upperPanel) {
        // The upper panel adds its Left but not its Top.
        mx = f.upperPanel.Left + x, my = y;
    } else if (element == &f.gunSight || element == &f.lowerPanel || inPool(f.asteroids, element) ||
               inPool(f.fighters, element)) {
        mx = element->Left + x, my = element->Top + y;
    } else {
        return;  // other elements have no mouse-move handler
    }
    if (std::isnan(mx) || std::isnan(my)) return;
    f.mouseX = storedTwips(mx);
    f.mouseY = storedTwips(my);
}

}  // namespace sc
