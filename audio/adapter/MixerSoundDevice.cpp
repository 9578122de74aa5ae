#include "audio/adapter/MixerSoundDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

#include "audio/adapter/WavCheck.h"
#include "desktop/Assets.h"
#include "desktop/AudioStreamLabels.h"

namespace sc {

namespace {

// The mix runs in 16-bit stereo at the rate our own sounds are made at; SDL converts for the card.
constexpr int mixRate = 44100, mixChannels = 2, mixFrames = 1024;
constexpr int frameBytes = mixChannels * static_cast<int>(sizeof(Sint16));
// A change of the whole mix's level is spread over this long: a step would click.
constexpr int mixFadeFrames = mixRate * 40 / 1000;

struct ChunkDeleter {
    void operator()(Mix_Chunk* c) const { Mix_FreeChunk(c); }
};
using Chunk = std::unique_ptr<Mix_Chunk, ChunkDeleter>;

// One buffer: its own reserved channel and its own play position. The channel plays endless
// silence and the voice's effect writes the buffer's samples over it, so the position, looping
// and gain are ours and the mixer never has to seek.
struct Voice {
    std::mutex* lock;  // shared with the mixing thread
    const Sint16* samples;  // decoded in memory, or
    std::size_t frames;
    int file = -1;  // read from the file as it plays, its samples starting at dataOffset
    std::uint64_t dataOffset = 0;
    std::size_t position = 0;  // next frame to play
    bool playing = false, looping = false;
    float gain = 1;

    ~Voice() {
        if (file >= 0) ::close(file);
    }
};

// n frames from the voice's position into dst; what cannot be read plays as silence.
void readFrames(const Voice& v, Sint16* dst, std::size_t n) {
    if (v.file < 0) {
        std::memcpy(dst, v.samples + v.position * mixChannels, n * frameBytes);
        return;
    }
    auto* out = reinterpret_cast<char*>(dst);
    std::size_t done = 0;
    const std::size_t want = n * frameBytes;
    while (done < want) {
        const ssize_t got = ::pread(v.file, out + done, want - done,
                                    static_cast<off_t>(v.dataOffset + v.position * frameBytes + done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
    }
    std::memset(out + done, 0, want - done);
}

void renderVoice(int channel, void* stream, int len, void* udata) {
    auto& v = *static_cast<Voice*>(udata);
    auto* out = static_cast<Sint16*>(stream);
    const std::size_t want = static_cast<std::size_t>(len / frameBytes);
    std::size_t done = 0;
    bool stillPlaying = false;
    {
        std::lock_guard<std::mutex> hold(*v.lock);
        while (v.playing && done < want) {
            const std::size_t n = std::min(want - done, v.frames - v.position);
            Sint16* dst = out + done * mixChannels;
            readFrames(v, dst, n);
            if (v.gain != 1.0f) {
                for (std::size_t i = 0; i < n * mixChannels; ++i) dst[i] = static_cast<Sint16>(std::lrintf(dst[i] * v.gain));
            }
            done += n;
            v.position += n;
            if (v.position == v.frames) {
                // A buffer that played to its end starts from the beginning next time.
                v.position = 0;
                if (!v.looping) v.playing = false;
            }
        }
        stillPlaying = v.playing;
    }
    std::memset(out + done * mixChannels, 0, (want - done) * frameBytes);
    // A quiet buffer's channel is paused until it plays again, so the mixer does not mix forty
    // channels of silence every block. We are inside the mix here, whose lock is taken again: a
    // play that comes meanwhile resumes the channel only after this.
    if (!stillPlaying) Mix_Pause(channel);
}

float gainOf(int hundredthsDb) {
    // 0 is the file's own loudness; below -100 dB nothing is heard anyway.
    return static_cast<float>(std::pow(10.0, std::clamp(hundredthsDb, -10000, 0) / 2000.0));
}

// The level of the whole mix, applied after the buffers are mixed. The mixing thread takes each
// new wanted gain as a fade of a fixed length from where the level is.
struct MixLevel {
    std::atomic<float> wanted{1};
    float now = 1, target = 1, step = 0;  // the mixing thread's own
};

void applyMixLevel(int, void* stream, int len, void* udata) {
    auto& level = *static_cast<MixLevel*>(udata);
    const float wanted = level.wanted.load(std::memory_order_relaxed);
    if (wanted != level.target) {
        level.target = wanted;
        level.step = (wanted - level.now) / mixFadeFrames;
    }
    if (level.now == 1.0f && level.target == 1.0f) return;
    auto* out = static_cast<Sint16*>(stream);
    const int frames = len / frameBytes;
    for (int f = 0; f < frames; ++f) {
        if (std::abs(level.target - level.now) <= std::abs(level.step)) {
            level.now = level.target;
        } else {
            level.now += level.step;
        }
        for (int c = 0; c < mixChannels; ++c) {
            Sint16& s = out[f * mixChannels + c];
            s = static_cast<Sint16>(std::lrintf(s * level.now));
        }
    }
}

class MixerSoundDevice : public SoundDevice {
public:
    explicit MixerSoundDevice(std::size_t streamFromBytes) : streamFromBytes_(streamFromBytes) {}
    ~MixerSoundDevice() override { close(); }

    bool create() override {
        if (open_) return true;
        open_ = openOutput();
        if (!open_) {
            // No usable output (a machine without a sound card): run silent on the dummy driver,
            // which still consumes sound in real time, so every buffer behaves as it would.
            SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
            open_ = openOutput();
            SDL_ResetHint(SDL_HINT_AUDIODRIVER);
        }
        if (open_) {
            silence_.assign(static_cast<std::size_t>(mixFrames) * frameBytes * 4, 0);
            carrier_.reset(Mix_QuickLoad_RAW(silence_.data(), static_cast<Uint32>(silence_.size())));
            if (!carrier_) close();
        }
        if (open_ && !Mix_RegisterEffect(MIX_CHANNEL_POST, applyMixLevel, nullptr, &mixLevel_)) close();
        return open_;
    }

    bool has(const std::string& file) override {
        std::error_code ec;
        return std::filesystem::is_regular_file(soundPath(file), ec);
    }

    int load(const std::string& file) override {
        if (!open_) return -1;
        std::unique_ptr<Voice> voice = streamed(file);
        if (!voice) {
            Mix_Chunk* sound = decoded(file);
            if (!sound) return -1;
            // Built in place: a copy's end would close the original's file.
            voice.reset(new Voice{&lock_, reinterpret_cast<const Sint16*>(sound->abuf),
                                  sound->alen / static_cast<Uint32>(frameBytes)});
        }
        const int channel = static_cast<int>(voices_.size());
        if (Mix_AllocateChannels(-1) <= channel && Mix_AllocateChannels(channel + 1) <= channel) return -1;
        Mix_ReserveChannels(channel + 1);
        if (Mix_PlayChannel(channel, carrier_.get(), -1) != channel) return -1;
        if (!Mix_RegisterEffect(channel, renderVoice, nullptr, voice.get())) {
            Mix_HaltChannel(channel);
            return -1;
        }
        voices_.push_back(std::move(voice));
        return channel;
    }

    void playOnce(int buffer) override {
        bool started = false;
        withVoice(buffer, [&](Voice& v) {
            if (v.playing) return;  // neither restarted nor doubled
            v.looping = false;
            v.playing = started = true;
        });
        if (started) Mix_Resume(buffer);
    }

    void playLooping(int buffer) override {
        bool found = false;
        withVoice(buffer, [&](Voice& v) {
            v.looping = true;
            v.playing = found = true;
        });
        if (found) Mix_Resume(buffer);
    }

    void stop(int buffer) override {
        withVoice(buffer, [](Voice& v) { v.playing = false; });
    }

    bool isPlaying(int buffer) override {
        bool playing = false;
        withVoice(buffer, [&](Voice& v) { playing = v.playing; });
        return playing;
    }

    void setVolume(int buffer, int hundredthsDb) override {
        const float gain = gainOf(hundredthsDb);
        withVoice(buffer, [&](Voice& v) { v.gain = gain; });
    }

    void setMixAttenuation(int hundredthsDb) override { mixLevel_.wanted = gainOf(hundredthsDb); }

private:
    static bool openOutput() {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
        labelNextAudioDevice(AudioStream::GameSounds);
        if (Mix_OpenAudioDevice(mixRate, AUDIO_S16SYS, mixChannels, mixFrames, nullptr, 0) == 0) return true;
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }

    // A long sound already in the mix's own format (the tunes) is read from its file as it plays:
    // held decoded, a minute of music is ten megabytes kept for nothing but the next few blocks.
    std::unique_ptr<Voice> streamed(const std::string& file) {
        if (SDL_BYTEORDER != SDL_LIL_ENDIAN) return nullptr;
        const std::string path = soundPath(file);
        const WavLayout wav = readWavLayout(path);
        const bool mixFormat = wav.ok && wav.tag == 1 && wav.channels == mixChannels && wav.bits == 16 &&
                               wav.blockAlign == frameBytes && wav.rate == mixRate;
        if (!mixFormat || wav.dataBytes < streamFromBytes_) return nullptr;
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return nullptr;
        // Read ahead now, so the first blocks do not wait on the disk.
        ::posix_fadvise(fd, static_cast<off_t>(wav.dataOffset), static_cast<off_t>(wav.dataBytes), POSIX_FADV_WILLNEED);
        return std::unique_ptr<Voice>(
            new Voice{&lock_, nullptr, static_cast<std::size_t>(wav.dataBytes / frameBytes), fd, wav.dataOffset});
    }

    // Same-named buffers (the gun and torpedo pools) share one decoded copy of the file.
    Mix_Chunk* decoded(const std::string& file) {
        auto it = sounds_.find(file);
        if (it != sounds_.end()) return it->second.get();
        const std::string path = soundPath(file);
        if (!looksLikePlayableWav(path)) return nullptr;
        Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromFile(path.c_str(), "rb"), 1));
        if (!chunk || chunk->alen < static_cast<Uint32>(frameBytes)) return nullptr;
        return sounds_.emplace(file, std::move(chunk)).first->second.get();
    }

    template <typename F>
    void withVoice(int buffer, F&& f) {
        if (buffer < 0 || buffer >= static_cast<int>(voices_.size())) return;
        std::lock_guard<std::mutex> hold(lock_);
        f(*voices_[static_cast<std::size_t>(buffer)]);
    }

    void close() {
        if (!open_) return;
        // Halting the channels drops their effects, so no voice is rendered once it is freed.
        Mix_HaltChannel(-1);
        Mix_UnregisterAllEffects(MIX_CHANNEL_POST);
        voices_.clear();
        sounds_.clear();
        carrier_.reset();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        open_ = false;
    }

    const std::size_t streamFromBytes_;
    bool open_ = false;
    std::mutex lock_;
    MixLevel mixLevel_;
    std::vector<Uint8> silence_;
    Chunk carrier_;
    std::map<std::string, Chunk> sounds_;
    std::vector<std::unique_ptr<Voice>> voices_;
};

}  // namespace

std::unique_ptr<SoundDevice> makeMixerSoundDevice(std::size_t streamFromBytes) {
    return std::make_unique<MixerSoundDevice>(streamFromBytes);
}

}  // namespace sc
