// The main tick with every pool busy: 20 fighters, 10 asteroids, 7 torpedoes and the beam up.
// Budget: one tick every 15 625 µs.
#include <benchmark/benchmark.h>

#include <chrono>

#include "game/MainTick.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

// Puts back only the fields listed here; whatever else the ticks have changed in the game carries
// over into the next batch.
void fillEveryPool(Game& g) {
    Cockpit& f = g.window;
    f.gameOver = false;
    f.shields = 100;
    for (int i = 0; i < 20; ++i) {
        Sprite& s = f.fighters(i);
        s.Visible = true;
        s.Left = 2000 + 600 * i;
        s.Top = 3000 + 100 * i;
        s.Width = 200;
        s.Height = 200;
    }
    for (int i = 0; i < 10; ++i) {
        Sprite& s = f.asteroids(i);
        s.Visible = true;
        s.Left = 1000 + 1300 * i;
        s.Top = 2000;
        s.Width = 100;
        s.Height = 100;
        // The cockpit keeps asteroid sizes apart from the sprites, so both are set to the same
        // 100; the torpedoes below likewise get their size and top in both places.
        f.asteroidWidth[i] = f.asteroidHeight[i] = 100;
    }
    for (int j = 0; j < 7; ++j) {
        Sprite& t = f.torpedoes(j);
        t.Visible = true;
        t.Left = 6000 + 300 * j;
        t.Top = 8520;
        t.Width = t.Height = 800;
        f.torpedoSize[j] = 800;
        f.torpedoTop[j] = 8520;
    }
    f.phaserBeam.Visible = true;
    f.phaserBlinkCount = 10;
    g.window.mouseX = 9000;
    g.window.mouseY = 4000;
}

void BM_MainTickEveryPoolBusy(benchmark::State& state) {
    fakes::FakeMachine m(42);
    Game& g = m.start();
    constexpr int batch = 16;  // short enough that the pools stay busy
    for (auto _ : state) {
        fillEveryPool(g);
        const auto start = std::chrono::steady_clock::now();
        for (int i = 0; i < batch; ++i) mainTick(g);
        const auto end = std::chrono::steady_clock::now();
        // Dividing by the batch gives the time per tick: 16 ticks taking 160 µs count as 10 µs,
        // which compares directly with the budget.
        state.SetIterationTime(std::chrono::duration<double>(end - start).count() / batch);
    }
}
// Manual time makes the library use the value set above instead of its own clock, which would
// count the refill too.
BENCHMARK(BM_MainTickEveryPoolBusy)->UseManualTime()->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
