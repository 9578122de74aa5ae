#include "speech/adapter/EspeakVoice.h"

namespace sc {
std::unique_ptr<SpeechEngine> makeEspeakVoice(PostToUiThread) { return nullptr; }
}  // namespace sc
