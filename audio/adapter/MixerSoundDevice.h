#pragma once
// The sound device over SDL2_mixer.
#include <cstddef>
#include <memory>

#include "state/SoundDevice.h"

namespace sc {
// The sound device over SDL2_mixer: one reserved channel per buffer; falls back to the dummy driver.
// Sounds of at least `streamFromBytes` of samples in the mix's own format are read from their
// files as they play rather than held decoded.
std::unique_ptr<SoundDevice> makeMixerSoundDevice(std::size_t streamFromBytes = std::size_t{1} << 20);
}  // namespace sc
