#pragma once
// The speech recogniser over pocketsphinx.
#include <memory>

#include "state/RecognitionEngine.h"

namespace sc {
// The recogniser over pocketsphinx; nullptr when the game was built without it.
std::unique_ptr<RecognitionEngine> makeSphinxRecognizer();
}  // namespace sc
