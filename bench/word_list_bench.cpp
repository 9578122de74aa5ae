// The word list over its worst texts and lists, within the caps (a 32767-byte text and ten
// thousand steps). Budget: 20 ms of the game's thread for any of them, from copied text to the
// request to speak it or the hand-over to a thread of its own (BM_CopiedTextOnTheGamesThread);
// the whole rewrite, wherever it runs, is BM_ApplyWordList.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "speech/Announcer.h"
#include "speech/WordList.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

std::string entries(const std::string& entry, int count) {
    std::string list;
    list.reserve((entry.size() + 1) * static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) list += (i ? "|" : "") + entry;
    return list;
}

// Keys that all start like the text but are found nowhere in it.
std::string distinctAbsentKeys(int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? "|S" : "S") + std::to_string(i) + "=X";
    return list;
}

struct WorstCase {
    const char* name;
    std::string list, text;
};

const WorstCase& worstCase(int index) {
    static const std::string sText = std::string(32700, 'S') + "ST";
    static const WorstCase cases[] = {
        {"value equal to its key", "ST=ST", sText},
        {"100 000 entries", entries("ST=ST", 100000), sText},
        {"100 000 absent entries", entries("SX=Y", 100000), sText},
        {"5000 distinct absent keys", distinctAbsentKeys(5000), sText},
        {"value holding its key behind new text", "A=BA", std::string(32000, 'B') + "A"},
        {"value holding its key in front", "ST=STREET", "MAIN ST" + std::string(32000, 'S')},
        {"empty key", "=X", sText},
    };
    return cases[index];
}

void BM_ApplyWordList(benchmark::State& state) {
    const WorstCase& c = worstCase(static_cast<int>(state.range(0)));
    state.SetLabel(c.name);
    for (auto _ : state) benchmark::DoNotOptimize(applyWordList(c.list, c.text));
}
BENCHMARK(BM_ApplyWordList)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

void BM_CopiedTextOnTheGamesThread(benchmark::State& state) {
    const WorstCase& c = worstCase(static_cast<int>(state.range(0)));
    state.SetLabel(c.name);
    fakes::FakeMachine m(42);
    Game& g = m.start();
    for (int id : {g.mainTimer, g.secondTimer, g.warningLampTimer}) g.timers[id].Enabled = false;
    g.speechWindow.wordList = c.list;
    for (auto _ : state) {
        // Idle, the box empty, nothing on its way: as when the text is copied.
        applySpeakingState(g, false);
        g.speechWindow.rewriting.reset();
        m.clipboard.text = c.text;
        const auto start = std::chrono::steady_clock::now();
        clipboardTextArrived(g);
        state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["handed_over"] = g.speechWindow.rewriting ? 1 : 0;
}
BENCHMARK(BM_CopiedTextOnTheGamesThread)->DenseRange(0, 6)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
