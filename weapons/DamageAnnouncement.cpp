/*
 * Passes phrases to announce only while the SR item is checked; damage and shield phrases also
 * need ANND or ANSH.
 */
#include "weapons/DamageAnnouncement.h"

#include "game/Game.h"

namespace sc {

void announceDamage(Game& g, const std::string& phrase) {
    if (g.window.menu.SR.Checked && g.window.menu.ANND.Checked) announce(g, phrase);
}

void announceShields(Game& g, const std::string& phrase) {
    if (g.window.menu.SR.Checked && g.window.menu.ANSH.Checked) announce(g, phrase);
}

void announceVoice(Game& g, const std::string& phrase) {
    if (g.window.menu.SR.Checked) announce(g, phrase);
}

}  // namespace sc
