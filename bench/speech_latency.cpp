// From a phrase written into pendingPhrase while the voice is idle to its first sample at the audio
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

#include "bench/real_time_loop.h"
#include "bench/real_voice_game.h"
#include "game/Startup.h"
#include "speech/adapter/EspeakVoice.h"
#include "state/Game.h"

namespace {

using sc::bench::RealTimeLoop;

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void PhraseToFirstSample(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    sc::bench::RealVoiceGame rig;
    RealTimeLoop& loop = rig.loop;
    sc::Game& g = rig.game;
    auto* voice = dynamic_cast<sc::EspeakVoice*>(rig.engine.get());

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
        loop.runUntil([&] { return g.speechWindow.speakButtonEnabled; });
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
        loop.runUntil([&] { return g.speechWindow.speakButtonEnabled; });
        synthesis.push_back(voice->lastSynthesisSeconds());
        ++n;
    }
    state.counters["median_latency_s"] = median(latencies);
    state.counters["max_latency_s"] = *std::max_element(latencies.begin(), latencies.end());
    state.counters["median_synthesis_ms"] = median(synthesis) * 1000;
    state.counters["max_synthesis_ms"] = *std::max_element(synthesis.begin(), synthesis.end()) * 1000;
    sc::unloadCockpit(g);
}
BENCHMARK(PhraseToFirstSample)->Iterations(50)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
