/*
 * Passes a phrase to announce when Voice is ticked and, for damage or shields, that kind's own
 * item too; otherwise the phrase is dropped.
 */
#include "speech/DamageAnnouncement.h"

#include "state/Game.h"

namespace sc {

void announceDamage(Game& g, const std::string& phrase) {
    if (g.window.menu.voice.Checked && g.window.menu.announceDamage.Checked) announce(g, phrase);
}

void announceShields(Game& g, const std::string& phrase) {
    if (g.window.menu.voice.Checked && g.window.menu.announceShields.Checked) announce(g, phrase);
}

void announceVoice(Game& g, const std::string& phrase) {
    if (g.window.menu.voice.Checked) announce(g, phrase);
}

}  // namespace sc
