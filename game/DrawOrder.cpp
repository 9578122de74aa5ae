#include "game/DrawOrder.h"

#include <algorithm>

#include "game/Form1.h"

namespace sc {

std::vector<Sprite*> drawOrder(Form1& f) {
    std::vector<Sprite*> v = f.allSprites();
    std::stable_sort(v.begin(), v.end(), [](const Sprite* a, const Sprite* b) {
        if (a->drawnInUpperGroup() != b->drawnInUpperGroup()) return !a->drawnInUpperGroup();
        return a->z < b->z;
    });
    return v;
}

}  // namespace sc
