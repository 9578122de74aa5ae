/*
 * Sorts the cockpit's sprite pointers for back-to-front painting; sprites with equal group and z
 * keep their allSprites() order.
 */
#include "game/DrawOrder.h"

#include <algorithm>

#include "state/Cockpit.h"

namespace sc {

std::vector<Sprite*> drawOrder(Cockpit& f) {
    std::vector<Sprite*> v = f.allSprites();
    std::stable_sort(v.begin(), v.end(), [](const Sprite* a, const Sprite* b) {
        if (a->drawnInUpperGroup() != b->drawnInUpperGroup()) return !a->drawnInUpperGroup();
        return a->z < b->z;
    });
    return v;
}

}  // namespace sc
