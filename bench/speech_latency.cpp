// From a phrase written into SPKBX while the voice is idle to its first sample at the audio
// device, through the real announcer tick and the espeak voice (SDL_AUDIODRIVER=dummy works).
// Counters: median and worst latency over 50 phrases, and the synthesis time of each phrase.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include <unistd.h>

#include "bench/real_time_loop.h"
#include "game/Game.h"
#include "game/Startup.h"
#include "speech/adapter/EspeakVoice.h"
#include "tests/fakes/Fakes.h"

namespace {

using sc::bench::RealTimeLoop;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void PhraseToFirstSample(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    RealTimeLoop loop;
    std::unique_ptr<sc::SpeechEngine> engine = sc::makeEspeakVoice([&loop](std::function<void()> t) { loop.post(std::move(t)); });
    auto* voice = dynamic_cast<sc::EspeakVoice*>(engine.get());
    sc::fakes::ScriptedRandom random;
    sc::fakes::RecordingSound sound;
    sc::fakes::MemoryClipboard clipboard;
    sc::fakes::RecordingDialogs dialogs;
    sc::fakes::ScriptedJoystick joystick;
    // The settings files written at the end go to a folder of their own.
    char folder[] = "/tmp/spacecombat-bench-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0) {
        state.SkipWithError("no temporary folder");
        return;
    }
    sc::Machine m;
    m.loop = &loop;
    m.random = &random;
    m.sound = &sound;
    m.speech = engine.get();
    m.clipboard = &clipboard;
    m.dialogs = &dialogs;
    m.joystick = &joystick;
    sc::Game g(m);
    loop.game = &g;
    sc::OpenGameWindow(g);
    // Only the announcer runs, so no phrase but ours is posted.
    for (int id : {g.timer1, g.timer2, g.timer3}) g.timers[id].Enabled = false;

    std::atomic<double> firstSample{-1};
    voice->setPlaybackTap([&](const std::uint8_t*, std::size_t, std::size_t speech) {
        if (speech > 0 && firstSample < 0) firstSample = loop.timeOfDay();
    });
    const char* phrases[] = {"Asteroid ahead!", "Bogie", "Death star destroyed", "Gun control damaged",
                             "Shields at fifty percent"};
    std::vector<double> latencies, synthesis;
    int n = 0;
    for (auto _ : state) {
        // Idle, then post at a different point of the announcer's second each time.
        loop.runUntil([&] { return g.speechWindow.SpeakBtnEnabled; });
        const double phase = (n * 0.618034) - static_cast<int>(n * 0.618034);
        const double postAt = loop.timeOfDay() + phase;
        loop.runUntil([&] { return loop.timeOfDay() >= postAt; });
        firstSample = -1;
        const double posted = loop.timeOfDay();
        sc::announce(g, phrases[n % 5]);
        loop.runUntil([&] { return firstSample >= 0; });
        const double latency = firstSample - posted;
        latencies.push_back(latency);
        state.SetIterationTime(latency);
        loop.runUntil([&] { return g.speechWindow.SpeakBtnEnabled; });
        synthesis.push_back(voice->lastSynthesisSeconds());
        ++n;
    }
    state.counters["median_latency_s"] = median(latencies);
    state.counters["max_latency_s"] = *std::max_element(latencies.begin(), latencies.end());
    state.counters["median_synthesis_ms"] = median(synthesis) * 1000;
    state.counters["max_synthesis_ms"] = *std::max_element(synthesis.begin(), synthesis.end()) * 1000;
    sc::Form_Unload(g);
}
BENCHMARK(PhraseToFirstSample)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
