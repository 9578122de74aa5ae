#pragma once
// The sound-mixing facility: independent buffers, each its own voice.
#include <filesystem>
#include <string>
#include <system_error>

namespace sc {

struct SoundDevice {
    virtual ~SoundDevice() = default;
    // Open the default output; false when there is none (every load then fails).
    virtual bool create() = 0;
    // Whether the sound file of this bare name is there to load. Sounds are looked for in the
    // current folder; a device may know another place too (an installed game's own sounds).
    virtual bool has(const std::string& file) {
        std::error_code ec;
        return std::filesystem::is_regular_file(file, ec);
    }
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
    // Lower every buffer together by this attenuation on top of its own level (0 = not lowered),
    // reached by a short fade rather than a step, so nothing clicks.
    virtual void setMixAttenuation(int hundredthsDb) = 0;
};

}  // namespace sc
