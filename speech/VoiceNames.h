#pragma once
// The installed voices as a person picks them: readable names, one per voice, in alphabetical order.
#include <string>
#include <utility>
#include <vector>

namespace sc {

// One voice as the synthesiser lists it.
struct ListedVoice {
    std::string name;        // the synthesiser's own, blanks written as '_' ("English_(Great_Britain)")
    std::string identifier;  // what selects it ("gmw/en")
    std::vector<std::pair<int, std::string>> languages;  // priority (lower is preferred), language tag
};

struct VoiceChoice {
    std::string name;  // what the speech window lists and the settings file keeps
    std::string identifier;
};

// The synthesiser's name made readable (blanks, no stray ones), or the identifier when it has none.
std::string readableVoiceName(const ListedVoice& voice);
// Every voice once, sorted by name as a person reads it (case and accents aside). A name that two
// voices share gets the later one's language tag in brackets, so each can still be chosen by name.
std::vector<VoiceChoice> voiceChoices(const std::vector<ListedVoice>& listed);
// The voice the synthesiser prefers for a language tag: the one listing it with the lowest
// priority number, or -1. The index is into `choices`, found by identifier.
int preferredVoice(const std::vector<ListedVoice>& listed, const std::vector<VoiceChoice>& choices,
                   const std::string& language);

}  // namespace sc
