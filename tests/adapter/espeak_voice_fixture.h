#pragma once
// The espeak-ng voice on SDL's dummy audio driver, with a queue standing in for the UI thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "speech/adapter/EspeakVoice.h"

namespace sc {

using Clock = std::chrono::steady_clock;

struct Heard {
    std::string kind;  // "start", "word", "end", "voice"
    int position = 0, length = 0;
    double at = 0;  // seconds since the fixture started
};

struct EspeakVoiceTest : ::testing::Test {
    std::mutex lock;
    std::vector<std::function<void()>> queue;  // the "UI thread": tasks run by pump()
    std::vector<Heard> heard;
    Clock::time_point begin = Clock::now();
    std::unique_ptr<SpeechEngine> engine;
    EspeakVoice* voice = nullptr;

    // Audio seen by the device: speech bytes and their loudest sample, in all and block by block.
    struct Block {
        double at;
        std::size_t speechBytes;
        int peak;
    };
    std::size_t speechBytes = 0;
    int peak = 0;
    std::vector<std::uint8_t> speech;
    std::vector<Block> blocks;

    // The audio thread writes into the members below through the tap: stop it before they go.
    ~EspeakVoiceTest() override { engine.reset(); }

    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        engine = makeEspeakVoice([this](std::function<void()> task) {
            std::lock_guard hold(lock);
            queue.push_back(std::move(task));
        });
        voice = dynamic_cast<EspeakVoice*>(engine.get());
        ASSERT_NE(voice, nullptr);
        ASSERT_TRUE(engine->available()) << "espeak-ng data is installed on this machine";
        SpeechEvents e;
        e.streamStart = [this] { heard.push_back({"start", 0, 0, now()}); };
        e.word = [this](int p, int l) { heard.push_back({"word", p, l, now()}); };
        e.streamEnd = [this] { heard.push_back({"end", 0, 0, now()}); };
        e.voiceChange = [this](int v) { heard.push_back({"voice", v, 0, now()}); };
        engine->setEvents(e);
    }

    double now() const { return std::chrono::duration<double>(Clock::now() - begin).count(); }

    void listen(bool eightBit) {
        voice->setPlaybackTap([this, eightBit](const std::uint8_t* block, std::size_t, std::size_t bytes) {
            std::lock_guard hold(lock);
            speechBytes += bytes;
            speech.insert(speech.end(), block, block + bytes);
            int blockPeak = 0;
            for (std::size_t i = 0; i + (eightBit ? 0 : 1) < bytes; i += eightBit ? 1 : 2) {
                const int v = eightBit ? std::abs(block[i] - 128) * 256
                                       : std::abs(static_cast<int>(static_cast<std::int16_t>(block[i] | block[i + 1] << 8)));
                blockPeak = std::max(blockPeak, v);
            }
            peak = std::max(peak, blockPeak);
            blocks.push_back({now(), bytes, blockPeak});
        });
    }

    void pump() {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard hold(lock);
            tasks.swap(queue);
        }
        for (auto& t : tasks) t();
    }

    // Positions of the word notifications from the `from`th notification on.
    std::vector<int> wordPositions(std::size_t from = 0) const {
        std::vector<int> positions;
        for (std::size_t i = from; i < heard.size(); ++i)
            if (heard[i].kind == "word") positions.push_back(heard[i].position);
        return positions;
    }

    int count(const std::string& kind) const {
        int n = 0;
        for (const Heard& h : heard) n += h.kind == kind;
        return n;
    }

    // Runs the UI queue until `done` or the timeout.
    template <typename F>
    bool pumpUntil(F done, double seconds = 10) {
        const double end = now() + seconds;
        while (now() < end) {
            pump();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return false;
    }

    // Speaks `text` whole and returns how many bytes of it reached the device.
    std::size_t bytesFor(const std::string& text) {
        heard.clear();
        {
            std::lock_guard hold(lock);
            speechBytes = 0;
        }
        engine->speak(text, SpeakAsync | SpeakPurge | SpeakMarkup);
        EXPECT_TRUE(pumpUntil([&] { return count("end") == 1; }));
        std::lock_guard hold(lock);
        return speechBytes;
    }
};

}  // namespace sc
