#pragma once
#include <functional>
#include <memory>

#include "speech/SpeechEngine.h"

namespace sc {
// Runs `task` on the UI thread at its next pass through the event loop.
using PostToUiThread = std::function<void(std::function<void()> task)>;
// The voice over espeak-ng, played through an SDL audio device of its own.
std::unique_ptr<SpeechEngine> makeEspeakVoice(PostToUiThread post);
}  // namespace sc
