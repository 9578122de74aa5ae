#include "state/ScalePicture.h"

#include <cmath>
#include <limits>

#include "state/Game.h"
#include "state/Sprite.h"

namespace sc {

namespace {

// A size a picture cannot take (negative, or beyond single precision) is refused.
bool scaleSide(float& side, double factor) {
    const double v = static_cast<double>(side) * factor;
    if (!(v >= 0) || v > std::numeric_limits<float>::max()) return false;
    side = static_cast<float>(v);
    return true;
}

// If a picture refused to shrink the loop would never end; 100 steps of 0.8 cover any real size.
constexpr int maxShrinkSteps = 100;

// Each step lets pending events run first, so the game keeps going during a long shrink.
void shrinkPicture(Game& g, Sprite& picture, float limit) {
    for (int step = 0; step < maxShrinkSteps && picture.Width > limit; ++step) {
        g.machine.loop->doEvents();
        scalePicture(picture, 0.8);
    }
}

}  // namespace

void scalePicture(Sprite& picture, double factor) {
    // Width first: when the height is refused, the new width stays.
    if (!scaleSide(picture.Width, factor)) return;
    scaleSide(picture.Height, factor);
}

void restoreAsteroidPicture(Game& g, int i) { shrinkPicture(g, g.window.asteroids(i), 100); }
void restoreFighterPicture(Game& g, int i) { shrinkPicture(g, g.window.fighters(i), 300); }

}  // namespace sc
