#include "speech/adapter/EspeakVoice.h"

#include <SDL.h>
#include <espeak-ng/speak_lib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <vector>

#include "desktop/AudioStreamLabels.h"
#include "speech/adapter/EspeakVoiceList.h"
#include "speech/adapter/SpeechAudioQueue.h"

namespace sc {

int espeakWordsPerMinute(int rate) {
    rate = std::clamp(rate, -10, 10);
    return static_cast<int>(std::lround(espeakRATE_NORMAL * std::pow(2.0, rate / 10.0)));
}

namespace {

constexpr int sourceRate = 22050;  // espeak renders 16-bit mono at this rate
constexpr std::chrono::milliseconds rerenderSettle{60};
// At full volume the voice peaks 4 dB under full scale: the sound server adds the game's sounds
// (lowered while the voice speaks) to it, and the two together must stay under full scale.
constexpr float fullVolumeGain = 0.63f;
// How far rendering runs ahead of what is heard: enough to ride out a loaded machine, and all a
// text of any length holds at once.
constexpr int renderAheadSeconds = 3;

struct Format {
    int rate = sourceRate, bits = 16, channels = 1;
    int frameBytes() const { return bits / 8 * channels; }
    SDL_AudioFormat sdl() const { return bits == 8 ? AUDIO_U8 : AUDIO_S16SYS; }
    bool operator==(const Format&) const = default;
};

// Format numbers 4..39: nine rates, each 8-bit mono, 8-bit stereo, 16-bit mono, 16-bit stereo.
Format formatFromNumber(int number) {
    static const int rates[] = {8000, 11025, 12000, 16000, 22050, 24000, 32000, 44100, 48000};
    const int index = number - 4;
    if (index < 0 || index >= 36) throw std::runtime_error("no such audio format");
    const int layout = index % 4;
    return Format{rates[index / 4], layout < 2 ? 8 : 16, layout % 2 == 0 ? 1 : 2};
}

struct Mark {
    std::uint64_t offset;  // bytes into the utterance's audio
    int position, length;
    int character;  // 0-based character index of the word, where a re-render starts from
};

// One spoken text on its way from the synthesiser to the device.
struct Utterance {
    std::string text;
    int flags = 0;
    std::uint64_t generation = 0;
    std::uint64_t revision = 0;  // a re-render makes the audio rendered so far stale
    SpeechAudioQueue pcm;  // device format; after a re-render, from where it resumed
    std::deque<Mark> marks;
    int wordCharacter = 0;  // the word being heard
    bool synthDone = false, started = false, finished = false;
};

struct Job {
    std::shared_ptr<Utterance> utterance;
    int fromCharacter = 0;
    bool rerender = false;  // the utterance is already in the playing queue
};

struct Sink {
    SpeechEvents events;
};

class Voice;

// Byte offsets of the characters of a UTF-8 text, found by walking from the last one asked for:
// words are reported in order, and a table of every character would cost a long text eight
// bytes a character.
class CharacterOffsets {
public:
    explicit CharacterOffsets(const std::string& text) : text_(text) {
        for (unsigned char c : text) characters_ += !continuation(c);
        while (first_ < text.size() && continuation(static_cast<unsigned char>(text[first_]))) ++first_;
        byte_ = first_;
    }
    std::size_t characters() const { return characters_; }
    // Where character `index` (at most characters()) starts; the text's size for the end.
    std::size_t byteOf(std::size_t index) {
        while (character_ < index) {
            ++byte_;
            while (byte_ < text_.size() && continuation(static_cast<unsigned char>(text_[byte_]))) ++byte_;
            ++character_;
        }
        while (character_ > index) {
            --byte_;
            while (byte_ > first_ && continuation(static_cast<unsigned char>(text_[byte_]))) --byte_;
            --character_;
        }
        return byte_;
    }

private:
    static bool continuation(unsigned char c) { return (c & 0xC0) == 0x80; }
    const std::string& text_;
    std::size_t characters_ = 0, first_ = 0;
    std::size_t character_ = 0, byte_ = 0;
};

struct Synthesis {
    Voice* voice;
    Utterance* utterance;
    std::uint64_t generation, revision;
    Format format;
    SDL_AudioStream* converter;
    CharacterOffsets characters;
    std::chrono::steady_clock::duration waited{};  // for room ahead of playback, not synthesis
};

thread_local Synthesis* currentSynthesis = nullptr;

int synthCallback(short* wav, int samples, espeak_EVENT* events);

// espeak is set up once per process and never terminated: terminating and initialising it again
// hangs in its own queue thread.
bool initialiseEspeak() {
    static const bool ready =
        espeak_Initialize(AUDIO_OUTPUT_SYNCHRONOUS, 50, nullptr, espeakINITIALIZE_DONT_EXIT) == sourceRate;
    return ready;
}
void audioCallback(void* self, Uint8* stream, int len);

class Voice : public EspeakVoice {
public:
    explicit Voice(PostToUiThread post) : post_(std::move(post)), sink_(std::make_shared<Sink>()), weakSink_(sink_) {
        available_ = initialiseEspeak();
        if (available_) {
            espeak_SetSynthCallback(&synthCallback);
            listVoices();
            espeak_SetVoiceByName(voice_ >= 0 ? identifiers_[static_cast<std::size_t>(voice_.load())].c_str() : "en");
            espeak_SetParameter(espeakRATE, espeakWordsPerMinute(0), 0);
        }
        audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        listOutputs();
        worker_ = std::thread([this] { work(); });
    }

    ~Voice() override {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            dropAllLocked(false);
        }
        changed_.notify_all();
        worker_.join();
        closeDevice();
        if (audioInit_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    bool available() override { return available_; }
    void setEvents(SpeechEvents events) override { sink_->events = std::move(events); }
    std::vector<std::string> voices() override { return names_; }
    int currentVoice() override { return voice_; }

    void setVoice(int index) override {
        if (index < 0 || index >= static_cast<int>(names_.size())) throw std::runtime_error("no such voice");
        if (voice_.exchange(index) != index) rerenderSoon();
        postEvent([index](const SpeechEvents& e) {
            if (e.voiceChange) e.voiceChange(index);
        });
    }

    int rate() override { return rate_; }
    void setRate(int rate) override {
        rate = std::clamp(rate, -10, 10);
        if (rate_.exchange(rate) != rate) rerenderSoon();
    }
    int volume() override { return volume_; }
    void setVolume(int volume) override { volume_ = std::clamp(volume, 0, 100); }
    std::vector<std::string> audioOutputs() override { return outputs_; }

    void setAudioOutput(int index) override {
        if (index < 0 || index >= static_cast<int>(outputs_.size())) throw std::runtime_error("no such audio output");
        output_ = index;
        reopen(format_);
    }

    void setFormat(int number) override {
        const Format f = formatFromNumber(number);
        if (f == format_ && deviceOpen()) return;
        reopen(f);
    }

    void speak(const std::string& text, int flags) override {
        if (!available_) throw std::runtime_error("no speech synthesiser");
        if (!deviceOpen()) reopen(format_);
        auto utterance = std::make_shared<Utterance>();
        utterance->text = text;
        utterance->flags = flags;
        std::unique_lock lock(mutex_);
        if (flags & SpeakPurge) dropAllLocked(true);
        utterance->generation = generation_;
        jobs_.push_back(Job{utterance});
        changed_.notify_all();
        if (flags & SpeakAsync) return;
        // Without the asynchronous flag the caller waits until the text has been heard; a device
        // that stops taking audio for two seconds ends the wait.
        std::uint64_t lastPlayed = 0, lastRendered = 0;
        auto lastProgress = std::chrono::steady_clock::now();
        while (!utterance->finished && !stop_) {
            changed_.wait_for(lock, std::chrono::milliseconds(100));
            const std::uint64_t played = utterance->pcm.playedTotal();
            const std::uint64_t rendered = played + utterance->pcm.waiting();
            if (played != lastPlayed || rendered != lastRendered) {
                lastPlayed = played;
                lastRendered = rendered;
                lastProgress = std::chrono::steady_clock::now();
            } else if (std::chrono::steady_clock::now() - lastProgress > std::chrono::seconds(2)) {
                break;
            }
        }
    }

    void release() override {
        std::lock_guard lock(mutex_);
        dropAllLocked(true);
    }

    DeviceFormat deviceFormat() override {
        const char* driver = SDL_GetCurrentAudioDriver();
        return DeviceFormat{format_.rate, format_.bits, format_.channels, device_ != 0, driver ? driver : ""};
    }

    void setPlaybackTap(Tap tap) override {
        std::lock_guard lock(mutex_);
        tap_ = std::move(tap);
    }

    double lastSynthesisSeconds() override { return lastSynthesis_; }

    // Synthesiser thread: audio and word positions arrive in chunks.
    int synthesised(Synthesis& s, const short* wav, int samples, const espeak_EVENT* events) {
        if (generation_ != s.generation) return 1;  // purged: stop rendering
        {
            std::lock_guard lock(mutex_);
            if (rerenderDueLocked()) rerenderLocked(false);
            if (s.utterance->revision != s.revision) return 1;
        }
        std::vector<Mark> marks;
        for (const espeak_EVENT* e = events; e && e->type != espeakEVENT_LIST_TERMINATED; ++e) {
            if (e->type != espeakEVENT_WORD || e->length <= 0 || e->text_position <= 0) continue;
            const std::size_t chars = s.characters.characters();
            const std::size_t first = std::min<std::size_t>(static_cast<std::size_t>(e->text_position - 1), chars);
            const std::size_t last = std::min<std::size_t>(first + static_cast<std::size_t>(e->length), chars);
            if (first == last) continue;
            const long long sourceSample = static_cast<long long>(e->audio_position) * sourceRate / 1000;
            const std::uint64_t offset = static_cast<std::uint64_t>(sourceSample * s.format.rate / sourceRate) *
                                         static_cast<std::uint64_t>(s.format.frameBytes());
            const std::size_t start = s.characters.byteOf(first);
            const std::size_t end = s.characters.byteOf(last);
            marks.push_back(Mark{offset, static_cast<int>(start), static_cast<int>(end - start), static_cast<int>(first)});
        }
        if (wav && samples > 0) SDL_AudioStreamPut(s.converter, wav, samples * static_cast<int>(sizeof(short)));
        std::vector<std::uint8_t> converted = drain(s.converter);
        std::unique_lock lock(mutex_);
        if (!wantedLocked(s)) return 1;
        s.utterance->pcm.append(converted.data(), converted.size());
        for (const Mark& m : marks) s.utterance->marks.push_back(m);
        return waitForRoomLocked(lock, s) ? 0 : 1;
    }

    // Audio thread (or the pacing clock): hand the device its next block.
    void fill(Uint8* out, std::size_t len) {
        std::lock_guard lock(mutex_);
        const Format f = format_;
        std::size_t done = 0;
        while (done < len && !playing_.empty()) {
            Utterance& u = *playing_.front();
            const std::size_t available = u.pcm.waiting();
            if (available == 0 && !u.synthDone) break;  // the synthesiser is behind: silence for now
            if (!u.started) {
                u.started = true;
                postEvent([](const SpeechEvents& e) {
                    if (e.streamStart) e.streamStart();
                });
            }
            const std::size_t n = std::min(available, len - done);
            copyWithVolume(out + done, u.pcm.front(), n, f, volume_);
            u.pcm.played(n);
            done += n;
            while (!u.marks.empty() && u.marks.front().offset <= u.pcm.playedTotal()) postWordLocked(u);
            if (u.pcm.waiting() == 0 && u.synthDone) {
                while (!u.marks.empty()) postWordLocked(u);
                finishLocked(u);
                playing_.pop_front();
            }
        }
        if (done > 0) changed_.notify_all();  // room for the synthesiser
        std::memset(out + done, f.bits == 8 ? 0x80 : 0, len - done);
        if (tap_) tap_(out, len, done);
    }

private:
    void listVoices() {
        EspeakVoiceList list = listEspeakVoices();
        for (VoiceChoice& v : list.choices) {
            names_.push_back(std::move(v.name));
            identifiers_.push_back(std::move(v.identifier));
        }
        voice_ = list.startVoice;
    }

    void listOutputs() {
        if (!audioInit_) return;
        const int n = SDL_GetNumAudioDevices(0);
        for (int i = 0; i < n; ++i)
            if (const char* name = SDL_GetAudioDeviceName(i, 0)) outputs_.push_back(name);
    }

    static std::vector<std::uint8_t> drain(SDL_AudioStream* converter) {
        std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::max(0, SDL_AudioStreamAvailable(converter))));
        if (!bytes.empty()) {
            const int got = SDL_AudioStreamGet(converter, bytes.data(), static_cast<int>(bytes.size()));
            bytes.resize(static_cast<std::size_t>(std::max(0, got)));
        }
        return bytes;
    }

    void postEvent(std::function<void(const SpeechEvents&)> deliver) {
        post_([sink = weakSink_, deliver = std::move(deliver)] {
            if (auto s = sink.lock()) deliver(s->events);
        });
    }

    void postWordLocked(Utterance& u) {
        const Mark m = u.marks.front();
        u.marks.pop_front();
        u.wordCharacter = m.character;
        postEvent([m](const SpeechEvents& e) {
            if (e.word) e.word(m.position, m.length);
        });
    }

    void finishLocked(Utterance& u) {
        u.finished = true;
        postEvent([](const SpeechEvents& e) {
            if (e.streamEnd) e.streamEnd();
        });
        changed_.notify_all();
    }

    // Purge: what is said and queued is dropped; text already heard still gets its end.
    void dropAllLocked(bool notify) {
        ++generation_;
        for (auto& u : playing_) {
            if (u->started && notify) {
                finishLocked(*u);
            } else {
                u->finished = true;
            }
        }
        playing_.clear();
        for (Job& j : jobs_) j.utterance->finished = true;
        jobs_.clear();
        changed_.notify_all();
    }

    static void copyWithVolume(Uint8* out, const std::uint8_t* in, std::size_t n, const Format& f, int volume) {
        const float gain = fullVolumeGain * static_cast<float>(volume) / 100.0f;
        if (f.bits == 8) {
            for (std::size_t i = 0; i < n; ++i) out[i] = static_cast<Uint8>(128 + std::lrintf(static_cast<float>(in[i] - 128) * gain));
        } else {
            for (std::size_t i = 0; i + 1 < n; i += 2) {
                Sint16 s;
                std::memcpy(&s, in + i, 2);
                s = static_cast<Sint16>(std::lrintf(s * gain));
                std::memcpy(out + i, &s, 2);
            }
        }
    }

    void work() {
        int appliedVoice = -1, appliedRate = 0;
        for (;;) {
            Job job;
            Format format;
            std::uint64_t revision = 0;
            {
                std::unique_lock lock(mutex_);
                for (;;) {
                    if (stop_) return;
                    if (rerenderDueLocked()) rerenderLocked(false);
                    if (!jobs_.empty()) break;
                    if (rerenderAt_) {
                        changed_.wait_until(lock, *rerenderAt_);
                    } else {
                        changed_.wait(lock);
                    }
                }
                job = std::move(jobs_.front());
                jobs_.pop_front();
                format = format_;
                revision = job.utterance->revision;
                if (!job.rerender) playing_.push_back(job.utterance);
            }
            if (voice_ != appliedVoice && voice_ >= 0) {
                appliedVoice = voice_;
                espeak_SetVoiceByName(identifiers_[static_cast<std::size_t>(appliedVoice)].c_str());
                appliedRate = 999;  // a new voice brings its own rate
            }
            if (rate_ != appliedRate) {
                appliedRate = rate_;
                espeak_SetParameter(espeakRATE, espeakWordsPerMinute(appliedRate), 0);
            }
            render(job, format, revision);
        }
    }

    // The text (fixed for the utterance) is rendered from `job.fromCharacter` on; espeak still
    // reads what comes before, so markup stays in force and word positions index the whole text.
    void render(Job& job, const Format& format, std::uint64_t revision) {
        Utterance& u = *job.utterance;
        SDL_AudioStream* converter =
            SDL_NewAudioStream(AUDIO_S16SYS, 1, sourceRate, format.sdl(), static_cast<Uint8>(format.channels), format.rate);
        Synthesis s{this, &u, u.generation, revision, format, converter, CharacterOffsets(u.text)};
        const auto begin = std::chrono::steady_clock::now();
        if (converter) {
            currentSynthesis = &s;
            unsigned int id = 0;
            const unsigned flags = espeakCHARS_UTF8 | ((u.flags & SpeakMarkup) ? espeakSSML : 0u);
            espeak_Synth(u.text.c_str(), u.text.size() + 1, static_cast<unsigned>(job.fromCharacter), POS_CHARACTER, 0,
                         flags, &id, nullptr);
            currentSynthesis = nullptr;
            SDL_AudioStreamFlush(converter);
        }
        const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin - s.waited).count();
        std::vector<std::uint8_t> rest = converter ? drain(converter) : std::vector<std::uint8_t>{};
        if (converter) SDL_FreeAudioStream(converter);
        std::lock_guard lock(mutex_);
        if (u.revision != revision) return;  // rendered again from a later word: that render finishes it
        if (generation_ == s.generation) {
            u.pcm.append(rest.data(), rest.size());
            if (job.fromCharacter == 0) lastSynthesis_ = took;
        }
        u.synthDone = true;
        changed_.notify_all();
    }

    // Whether the synthesiser's text is still wanted as it is being rendered: not purged, not
    // rendered again, the voice not going away.
    bool wantedLocked(const Synthesis& s) const {
        return !stop_ && generation_ == s.generation && s.utterance->revision == s.revision;
    }

    // Rendering stays a few seconds ahead of what is heard, so a long text never sits whole in
    // memory: the synthesiser waits here for the device to play. False when the text is no
    // longer wanted as rendered.
    bool waitForRoomLocked(std::unique_lock<std::mutex>& lock, Synthesis& s) {
        const std::size_t ahead = static_cast<std::size_t>(renderAheadSeconds * s.format.rate * s.format.frameBytes());
        const auto began = std::chrono::steady_clock::now();
        while (wantedLocked(s) && s.utterance->pcm.waiting() >= ahead) {
            if (rerenderDueLocked()) {
                rerenderLocked(false);
                continue;
            }
            // Every change that matters here notifies; the second is a safety net.
            changed_.wait_until(lock, rerenderAt_ ? *rerenderAt_ : std::chrono::steady_clock::now() + std::chrono::seconds(1));
        }
        s.waited += std::chrono::steady_clock::now() - began;
        return wantedLocked(s);
    }

    // Rate and voice changes come in bursts while a slider is dragged: render again once they settle.
    void rerenderSoon() {
        std::lock_guard lock(mutex_);
        rerenderAt_ = std::chrono::steady_clock::now() + rerenderSettle;
        changed_.notify_all();
    }

    bool rerenderDueLocked() const { return rerenderAt_ && std::chrono::steady_clock::now() >= *rerenderAt_; }

    // What is not heard yet is rendered again with the voice, rate and format now set: the text
    // being heard from the word being spoken on, the texts behind it whole. The text keeps its
    // stream, so no end and start is seen in between.
    void rerenderLocked(bool formatChanged) {
        rerenderAt_.reset();
        std::deque<Job> again;
        for (auto& u : playing_) {
            if (u->finished) continue;
            // Only the last word is left to hear: finish it as it is rather than say it twice.
            if (!formatChanged && u->started && u->synthDone && u->marks.empty()) continue;
            ++u->revision;
            u->pcm.clear();
            u->marks.clear();
            u->synthDone = false;
            again.push_back(Job{u, u->started ? u->wordCharacter : 0, true});
        }
        jobs_.insert(jobs_.begin(), again.begin(), again.end());
        changed_.notify_all();
    }

    bool deviceOpen() const { return device_ != 0 || pacerRunning_; }

    // A new output or format: what was rendered for the old one is rendered again for the new,
    // from the word being heard.
    void reopen(const Format& f) {
        closeDevice();
        {
            std::lock_guard lock(mutex_);
            format_ = f;
            rerenderLocked(true);
        }
        openDevice();
    }

    void openDevice() {
        if (!audioInit_) audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
        if (audioInit_) {
            device_ = openSdl();
            const char* driver = SDL_GetCurrentAudioDriver();
            if (!device_ && driver && std::strcmp(driver, "dummy") != 0) {
                // No usable device: the dummy driver still takes audio in real time, so speech
                // keeps its timing and notifications. It only switches if no one else holds audio.
                SDL_QuitSubSystem(SDL_INIT_AUDIO);
                SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
                audioInit_ = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
                SDL_ResetHint(SDL_HINT_AUDIODRIVER);
                if (audioInit_) device_ = openSdl(true);
            }
        }
        if (device_) {
            SDL_PauseAudioDevice(device_, 0);
        } else {
            startPacer();
        }
    }

    SDL_AudioDeviceID openSdl(bool defaultDevice = false) {
        SDL_AudioSpec want{}, have{};
        want.freq = format_.rate;
        want.format = format_.sdl();
        want.channels = static_cast<Uint8>(format_.channels);
        want.samples = static_cast<Uint16>(format_.rate >= 22050 ? 512 : 256);  // about 20 ms
        want.callback = &audioCallback;
        want.userdata = this;
        const char* name = nullptr;
        if (!defaultDevice && output_ >= 0 && output_ < static_cast<int>(outputs_.size()))
            name = outputs_[static_cast<std::size_t>(output_)].c_str();
        labelNextAudioDevice(AudioStream::Announcer);
        // No allowed changes: SDL converts to whatever the hardware wants, the format stays ours.
        return SDL_OpenAudioDevice(name, 0, &want, &have, 0);
    }

    void closeDevice() {
        if (device_) {
            SDL_CloseAudioDevice(device_);  // waits for the callback to return
            device_ = 0;
        }
        if (pacerRunning_) {
            {
                std::lock_guard lock(mutex_);
                pacerStop_ = true;
            }
            changed_.notify_all();
            pacer_.join();
            pacerRunning_ = false;
        }
    }

    // Without any device, a clock takes the audio at the rate a device would.
    void startPacer() {
        pacerStop_ = false;
        pacerRunning_ = true;
        pacer_ = std::thread([this] {
            const Format f = format_;
            auto begin = std::chrono::steady_clock::now();
            std::size_t frames = 0;
            std::vector<Uint8> block;
            while (!pacerStop_) {
                {
                    // With nothing to say the clock waits for a phrase instead of ticking through
                    // silence, and starts again from the phrase.
                    std::unique_lock lock(mutex_);
                    if (playing_.empty() && jobs_.empty()) {
                        changed_.wait_for(lock, std::chrono::seconds(1),
                                          [this] { return pacerStop_ || !playing_.empty() || !jobs_.empty(); });
                        begin = std::chrono::steady_clock::now();
                        frames = 0;
                        continue;
                    }
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
                const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
                const auto due = static_cast<std::size_t>(elapsed * f.rate);
                if (due <= frames) continue;
                block.resize((due - frames) * static_cast<std::size_t>(f.frameBytes()));
                fill(block.data(), block.size());
                frames = due;
            }
        });
    }

    PostToUiThread post_;
    std::shared_ptr<Sink> sink_;
    std::weak_ptr<Sink> weakSink_;
    bool available_ = false;
    bool audioInit_ = false;
    std::vector<std::string> names_, identifiers_;
    std::vector<std::string> outputs_;
    int output_ = -1;  // the default device until one is chosen
    SDL_AudioDeviceID device_ = 0;
    std::thread pacer_;
    std::atomic<bool> pacerStop_{false};
    bool pacerRunning_ = false;

    std::mutex mutex_;  // guards everything below that the threads share
    std::condition_variable changed_;
    std::deque<Job> jobs_;
    std::deque<std::shared_ptr<Utterance>> playing_;
    std::optional<std::chrono::steady_clock::time_point> rerenderAt_;
    Format format_;
    bool stop_ = false;
    Tap tap_;

    std::atomic<std::uint64_t> generation_{0};
    std::atomic<int> rate_{0}, volume_{100}, voice_{-1};
    std::atomic<double> lastSynthesis_{0};
    std::thread worker_;
};

int synthCallback(short* wav, int samples, espeak_EVENT* events) {
    Synthesis* s = currentSynthesis;
    if (!s) return 1;
    return s->voice->synthesised(*s, wav, samples, events);
}

void audioCallback(void* self, Uint8* stream, int len) {
    static_cast<Voice*>(self)->fill(stream, static_cast<std::size_t>(len));
}

}  // namespace

std::unique_ptr<SpeechEngine> makeEspeakVoice(PostToUiThread post) { return std::make_unique<Voice>(std::move(post)); }

}  // namespace sc
