#include "hazards/MouseCapture.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "game/Int16.h"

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

void MouseMoveOn(Game& g, Sprite* element, int, int, float x, float y) {
    Form1& f = g.window;
    float mx, my;
    if (!element || element == &f.Label4 || element == &f.Picture13) {
        mx = x, my = y;
    } else if (element == &f.Picture1) {
        // The upper panel adds its Left but not its Top.
        mx = f.Picture1.Left + x, my = y;
    } else if (element == &f.Image1 || element == &f.Picture2 || inPool(f.Picture3, element) ||
               inPool(f.Picture6, element)) {
        mx = element->Left + x, my = element->Top + y;
    } else {
        return;  // other elements have no mouse-move handler
    }
    if (std::isnan(mx) || std::isnan(my)) return;
    f.mouseX = storedTwips(mx);
    f.mouseY = storedTwips(my);
}

}  // namespace sc
