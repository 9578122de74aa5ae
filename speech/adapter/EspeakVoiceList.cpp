#include "speech/adapter/EspeakVoiceList.h"

#include <espeak-ng/speak_lib.h>

#include <cstring>

namespace sc {

namespace {

// espeak packs a voice's languages as a priority byte, a NUL-ended tag, ..., and a final 0 byte.
std::vector<std::pair<int, std::string>> languagesOf(const char* packed) {
    std::vector<std::pair<int, std::string>> languages;
    for (const char* p = packed; p && *p; p += std::strlen(p + 1) + 2) languages.emplace_back(static_cast<unsigned char>(*p), p + 1);
    return languages;
}

}  // namespace

EspeakVoiceList listEspeakVoices() {
    std::vector<ListedVoice> listed;
    const espeak_VOICE** list = espeak_ListVoices(nullptr);
    for (int i = 0; list && list[i]; ++i) {
        if (!list[i]->name || !list[i]->identifier) continue;
        listed.push_back({list[i]->name, list[i]->identifier, languagesOf(list[i]->languages)});
    }
    EspeakVoiceList voices;
    voices.choices = voiceChoices(listed);
    voices.startVoice = preferredVoice(listed, voices.choices, "en");
    return voices;
}

}  // namespace sc
