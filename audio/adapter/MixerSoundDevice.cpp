#include "audio/adapter/MixerSoundDevice.h"

namespace sc {
std::unique_ptr<SoundDevice> makeMixerSoundDevice() { return nullptr; }
}  // namespace sc
