#include "audio/ScalePicture.h"

#include <cmath>
#include <limits>

#include "game/Sprite.h"

namespace sc {

namespace {

// A size a picture cannot take (negative, or beyond single precision) is refused.
bool scaleSide(float& side, double factor) {
    const double v = static_cast<double>(side) * factor;
    if (!(v >= 0) || v > std::numeric_limits<float>::max()) return false;
    side = static_cast<float>(v);
    return true;
}

}  // namespace

void scalePicture(Sprite& picture, double factor) {
    // Width first: when the height is refused, the new width stays.
    if (!scaleSide(picture.Width, factor)) return;
    scaleSide(picture.Height, factor);
}

}  // namespace sc
