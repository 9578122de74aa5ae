#include "weapons/TorpedoLaunch.h"

#include <cmath>
#include <stdexcept>

#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/Game.h"

namespace sc {

namespace {

// The tick works on 16-bit copies of the torpedo's place; a screen too tall for them is an error.
std::int16_t roundTo16(double v) {
    const double r = std::nearbyint(v);  // halves to even
    if (r < -32768 || r > 32767) throw std::overflow_error("torpedo top outside 16 bits");
    return static_cast<std::int16_t>(r);
}

}  // namespace

void fireTorpedo(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver) return;
    if (g.globals.torpedoDamaged) {
        announceDamage(g, phrase::torpedoRefused);
        return;
    }
    int slot = -1;
    for (int i = 0; i < torpedoCount && slot < 0; ++i)
        if (!f.torpedoes(i).Visible) slot = i;
    if (slot < 0) return;
    Sprite& t = f.torpedoes(slot);
    t.Width = 800;
    t.Height = 800;
    f.torpedoSize[slot] = 800;
    t.Top = g.ScreenH - 3000;
    t.Left = g.ScreenW / 2 - t.Width / 2 + 300;
    t.Visible = true;
    f.torpedoTop[slot] = roundTo16(t.Top);
}

}  // namespace sc
