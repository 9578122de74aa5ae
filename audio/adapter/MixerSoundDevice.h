#pragma once
// The sound device over SDL2_mixer.
#include <memory>

#include "audio/SoundDevice.h"

namespace sc {
// The sound device over SDL2_mixer: one reserved channel per buffer; falls back to the dummy driver.
std::unique_ptr<SoundDevice> makeMixerSoundDevice();
}  // namespace sc
