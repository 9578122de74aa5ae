// The main tick in its busiest state: every fighter and asteroid up, seven torpedoes climbing,
// the phaser beam blinking and the droid on its mission. Each tick starts from the same state,
// restored outside the timed region.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/MainTick.h"
#include "tests/fakes/Fakes.h"
#include "weapons/DroidLaunch.h"
#include "weapons/Phaser.h"
#include "weapons/TorpedoLaunch.h"

namespace {

void armBusyBattle(sc::Game& g) {
    sc::Cockpit& f = g.window;
    f.scoreLabel.caption = "0";
    f.clockLabel.caption = "30  Shields  100";
    for (int i = 0; i <= 19; ++i) {
        sc::Sprite& s = f.fighters(i);
        s.Left = 500.0f + 700 * i;
        s.Top = 600.0f + 40 * i;
        s.Visible = true;
    }
    for (int i = 0; i <= 9; ++i) {
        sc::Sprite& a = f.asteroids(i);
        a.Left = 1000.0f + 1300 * i;
        a.Top = 2500;
        a.Visible = true;
        // No size is set in this loop, so the stored sizes are taken from the sprites and the two
        // agree.
        f.asteroidWidth[i] = a.Width;
        f.asteroidHeight[i] = a.Height;
    }
    for (int j = 0; j <= 6; ++j) {
        sc::fireTorpedo(g);
        // Counts on call j having filled slot j, as the shift goes to that slot; the shifts run
        // from 0 to 1800 and spread the torpedoes sideways.
        f.torpedoes(j).Left += 300.0f * j;
    }
    sc::firePhaser(g);
    sc::sendDroid(g);
    f.laserTickCount = 3;
}

void BM_MainTickWithEveryWeaponBusy(benchmark::State& state) {
    sc::fakes::FakeMachine m(7);
    sc::Game& g = m.start();
    armBusyBattle(g);
    // Copied by value after arming, so every iteration can start from the armed battle. Only the
    // window and the globals are put back; other state in the game runs on from tick to tick.
    const sc::Cockpit form = g.window;
    const sc::Globals globals = g.globals;
    std::vector<double> samples;
    samples.reserve(1 << 20);
    for (auto _ : state) {
        g.window = form;
        g.globals = globals;
        const auto t0 = std::chrono::steady_clock::now();
        sc::mainTick(g);
        const auto t1 = std::chrono::steady_clock::now();
        const double s = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(s);
        samples.push_back(s);
    }
    if (!samples.empty()) {
        // Partial sorting is enough to place the middle sample. With an even count this is the
        // upper of the two middle ones: index 2 of 4.
        auto mid = samples.begin() + static_cast<std::ptrdiff_t>(samples.size() / 2);
        std::nth_element(samples.begin(), mid, samples.end());
        state.counters["median_us"] = *mid * 1e6;
    }
    // Nothing is restored after the last tick, so this counts the torpedoes that tick left
    // visible.
    state.counters["torpedoes_flying"] = static_cast<double>(std::count_if(
        g.window.torpedoes.begin(), g.window.torpedoes.end(), [](const sc::Sprite& s) { return s.Visible; }));
}
BENCHMARK(BM_MainTickWithEveryWeaponBusy)->UseManualTime();

}  // namespace
