/*
 * Finds the sprite under the pointer and passes the event on in that sprite's coordinates. The
 * target is chosen before runHandler starts, and a miss is delivered as a null element with window
 * coordinates.
 */
#include "game/InputRouting.h"

#include "state/Cockpit.h"

namespace sc {

Sprite* elementAt(Cockpit& f, float x, float y) {
    Sprite* best = nullptr;
    for (Sprite* s : f.allSprites()) {
        if (!s->Visible || s->kind == SpriteKind::Shape || s->kind == SpriteKind::Line) continue;
        if (!s->contains(x, y)) continue;
        if (!best) {
            best = s;
            continue;
        }
        const bool upper = s->drawnInUpperGroup(), bestUpper = best->drawnInUpperGroup();
        // The upper group wins whatever the z values; z decides only within one group, and a tie
        // keeps the earlier sprite.
        if (upper != bestUpper ? upper : s->z > best->z) best = s;
    }
    return best;
}

}  // namespace sc

#include "game/Commands.h"
#include "game/PilotInput.h"
#include "hazards/MouseCapture.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc {

void routeMouseMove(Game& g, float x, float y, int buttons, int shift) {
    Sprite* el = elementAt(g.window, x, y);
    runHandler([&] { onMouseMoveOver(g, el, buttons, shift, el ? x - el->Left : x, el ? y - el->Top : y); });
}

void routeMouseDown(Game& g, float x, float y, int button, int shift) {
    Sprite* el = elementAt(g.window, x, y);
    runHandler([&] { onMouseDownOver(g, el, button, shift, el ? x - el->Left : x, el ? y - el->Top : y); });
}

}  // namespace sc
