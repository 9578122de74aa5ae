#pragma once
#include <string>

#include "clip.h"

namespace wavsynth {

// Writes 16-bit PCM at kRate. Samples are clamped to [-1, 1]. The file appears whole or
// not at all (written beside the target, then renamed). Returns false and fills
// `error` on failure.
bool writeWav(const std::string& path, const Clip& clip, std::string& error);

}  // namespace wavsynth
