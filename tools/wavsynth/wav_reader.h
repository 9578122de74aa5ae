#pragma once
#include <string>

#include "clip.h"

namespace wavsynth {

// Reads 16-bit PCM, mono or stereo, at any rate (`rate` receives it). Returns false and
// fills `error` for anything else.
bool readWav(const std::string& path, Clip& clip, int& rate, std::string& error);

// Headerless signed 16-bit little-endian samples, as an audio capture leaves them.
bool readRawPcm(const std::string& path, int channels, Clip& clip, std::string& error);

}  // namespace wavsynth
