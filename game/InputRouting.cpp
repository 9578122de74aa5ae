#include "game/InputRouting.h"

#include "game/Form1.h"

namespace sc {

Sprite* elementAt(Form1& f, float x, float y) {
    Sprite* best = nullptr;
    for (Sprite* s : f.allSprites()) {
        if (!s->Visible || s->kind == SpriteKind::Shape || s->kind == SpriteKind::Line) continue;
        if (!s->contains(x, y)) continue;
        if (!best) {
            best = s;
            continue;
        }
        const bool upper = s->drawnInUpperGroup(), bestUpper = best->drawnInUpperGroup();
        if (upper != bestUpper ? upper : s->z > best->z) best = s;
    }
    return best;
}

}  // namespace sc
