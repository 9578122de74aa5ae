// A sound file of any bytes, loaded the way the game loads its sounds: the header check, then the
// SDL_mixer device on the dummy driver. A file is either refused or becomes a playable buffer.
#include <SDL.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "audio/adapter/MixerSoundDevice.h"
#include "audio/adapter/WavCheck.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// Opening and closing the output costs tens of milliseconds (the mixing thread's period), so a
// device serves a batch of inputs, each under a file name of its own (the device keeps decoded
// files by name).
constexpr int inputsPerDevice = 64;
std::unique_ptr<sc::SoundDevice> device;
int used = 0;
long serial = 0;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    sc::fuzz::enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (!device || used == inputsPerDevice) {
        device.reset();
        device = sc::makeMixerSoundDevice();
        FUZZ_CHECK(device->create());
        used = 0;
    }
    ++used;
    const std::string file = "sound" + std::to_string(serial++) + ".wav";
    sc::fuzz::writeFile(file, sc::fuzz::text(data, size));
    const bool looksPlayable = sc::looksLikePlayableWav(file);
    const int buffer = device->load(file);
    ::unlink(file.c_str());
    if (!looksPlayable) FUZZ_CHECK(buffer < 0);
    if (buffer >= 0) {
        // Every operation on the buffer works while the mixing thread may be rendering it.
        device->setVolume(buffer, -1234);
        device->playOnce(buffer);
        device->stop(buffer);
        FUZZ_CHECK(!device->isPlaying(buffer));
        device->playLooping(buffer);
        FUZZ_CHECK(device->isPlaying(buffer));
    }
    return 0;
}
