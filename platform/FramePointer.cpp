/*
 * Two positions pass through here: forFrame hands out the current one, then promotes the waiting
 * one.
 */
#include "platform/FramePointer.h"

namespace sc {

void FramePointer::moved(float x, float y) {
    if (held_) {
        later_ = {x, y};
        hasLater_ = true;
    } else {
        now_ = {x, y};
    }
}

void FramePointer::button(float x, float y) {
    // A second button event in a frame counts as movement.
    if (held_) return moved(x, y);
    now_ = {x, y};
    held_ = true;
}

PointerAt FramePointer::forFrame() {
    const PointerAt at = now_;
    if (hasLater_) now_ = later_;
    held_ = hasLater_ = false;
    return at;
}

}  // namespace sc
