#pragma once
// The announcer hears a phrase only when its menu items are ticked.
#include <string>

namespace sc {
struct Game;
// "Voice" and "Announce Damage".
void announceDamage(Game& g, const std::string& phrase);
// "Voice" and "Announce Shields".
void announceShields(Game& g, const std::string& phrase);
// "Voice" alone.
void announceVoice(Game& g, const std::string& phrase);
}  // namespace sc
