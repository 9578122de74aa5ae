#pragma once
// The voices espeak-ng has installed, named and ordered for the speech window.
#include <vector>

#include "speech/VoiceNames.h"

namespace sc {

struct EspeakVoiceList {
    std::vector<VoiceChoice> choices;
    int startVoice = -1;  // the English voice espeak prefers, spoken with until the player picks one
};

// Needs espeak-ng initialised.
EspeakVoiceList listEspeakVoices();

}  // namespace sc
