#pragma once
// The sound-mixing facility: independent buffers, each its own voice.
#include <string>

namespace sc {

struct SoundDevice {
    virtual ~SoundDevice() = default;
    // Open the default output; false when there is none (every load then fails).
    virtual bool create() = 0;
    // A buffer id >= 0, or -1 when the file cannot be loaded.
    virtual int load(const std::string& file) = 0;
    // Play from the current position to the end; a finished buffer restarts, a playing one is left alone.
    virtual void playOnce(int buffer) = 0;
    virtual void playLooping(int buffer) = 0;
    // Halt, keeping the position.
    virtual void stop(int buffer) = 0;
    virtual bool isPlaying(int buffer) = 0;
    // Attenuation in hundredths of a dB (0 = full volume).
    virtual void setVolume(int buffer, int hundredthsDb) = 0;
};

}  // namespace sc
