#include "hazards/Starfield.h"

#include "game/Game.h"
#include "game/Int16.h"

namespace sc {

// Image7 and Picture7 share one counter: with both up it rises twice a tick and Picture7's
// reset lets Image7 stay longer than its 18 ticks.
void EffectTimeouts(Game& g) {
    Form1& f = g.window;
    if (f.Image7.Visible) {
        add16(f.impactTicks, 1);
        if (f.impactTicks >= 18) {
            f.impactTicks = 0;
            f.Image7.Visible = false;
        }
    }
    if (f.Picture7.Visible) {
        add16(f.impactTicks, 1);
        if (f.impactTicks >= 4) {
            f.impactTicks = 0;
            f.Picture7.Visible = false;
        }
    }
    if (f.Picture8.Visible) {
        add16(f.blastTicks, 1);
        if (f.blastTicks >= 8) {
            f.blastTicks = 0;
            f.Picture8.Visible = false;
        }
    }
}

// Only the right-edge wrap lands a star on the screen; the others put it beyond the opposite
// edge by its overshoot, to drift back in as the world keeps moving.
void StarDrift(Game& g) {
    Form1& f = g.window;
    const float W = g.ScreenW, H = g.ScreenH;
    const bool still = !f.worldMovingDown && !f.worldMovingUp && !f.worldMovingRight && !f.worldMovingLeft;
    for (int i = 0; i < driftingStarCount; ++i) {
        Sprite& star = f.Shape2(i);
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
