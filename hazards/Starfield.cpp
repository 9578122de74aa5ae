#include "hazards/Starfield.h"

#include "state/Game.h"
#include "state/Int16.h"

namespace sc {

// fighterHitBlot and fighterFireFlash share one counter: with both up it rises twice a tick and fighterFireFlash's
// reset lets fighterHitBlot stay longer than its 18 ticks.
void expireEffects(Game& g) {
    Cockpit& f = g.window;
    if (f.fighterHitBlot.Visible) {
        add16(f.impactTicks, 1);
        if (f.impactTicks >= 18) {
            f.impactTicks = 0;
            f.fighterHitBlot.Visible = false;
        }
    }
    if (f.fighterFireFlash.Visible) {
        add16(f.impactTicks, 1);
        if (f.impactTicks >= 4) {
            f.impactTicks = 0;
            f.fighterFireFlash.Visible = false;
        }
    }
    if (f.smallExplosion.Visible) {
        add16(f.blastTicks, 1);
        if (f.blastTicks >= 8) {
            f.blastTicks = 0;
            f.smallExplosion.Visible = false;
        }
    }
}

// Only the right-edge wrap lands a star on the screen; the others put it beyond the opposite
// edge by its overshoot, to drift back in as the world keeps moving.
void driftStars(Game& g) {
    Cockpit& f = g.window;
    const float W = g.ScreenW, H = g.ScreenH;
    const bool still = !f.worldMovingDown && !f.worldMovingUp && !f.worldMovingRight && !f.worldMovingLeft;
    for (int i = 0; i < driftingStarCount; ++i) {
        Sprite& star = f.stars(i);
        if (star.Left > W && f.worldMovingRight) star.Left = star.Left - W;
        if (star.Left < 0 && f.worldMovingLeft) star.Left = W - star.Left;
        if (star.Top > H && f.worldMovingDown) star.Top = H - star.Top;
        if (star.Top < 0 && f.worldMovingUp) star.Top = H - star.Top;
        if (still) {
            star.Top += 10;
            if (star.Top > H) star.Top = H - star.Top;
        }
    }
}

}  // namespace sc
