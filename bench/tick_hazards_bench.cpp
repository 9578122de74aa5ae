// The main tick with every fighter and asteroid slot up and the player steering: the most work
// the hazards put into one tick. Each iteration is one tick, timed alone; refilling the sky
// between ticks is not timed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "game/MainTick.h"
#include "tests/fakes/Fakes.h"

namespace {

using namespace sc;

// Sizes and places chosen so that within a refill period nothing rams or arrives, while some
// fighters pass through firing sizes.
void fillTheSky(Game& g) {
    Cockpit& f = g.window;
    for (int i = 0; i < 20; ++i) {
        Sprite& s = fighterSlot(f, i);
        s.Visible = true;
        s.Left = 1000.0f + i * 450;
        s.Top = 3000;
        s.Width = s.Height = f.menu.fakeFighters.Checked ? 390.0f + i * 30 : 700.0f + i * 80;
        f.fakeFighterLineWidth[i] = 4;
    }
    for (int i = 0; i < 10; ++i) {
        Sprite& s = asteroidSlot(f, i);
        s.Visible = true;
        s.Left = 2000.0f + i * 1000;
        s.Top = 4000;
        s.Width = s.Height = 500;
        f.asteroidWidth[i] = f.asteroidHeight[i] = 500;
    }
    f.shields = 100;
    f.gameOver = false;
    f.hitFlash.Visible = false;
    g.globals.navigationDamaged = g.globals.torpedoDamaged = g.globals.gunDamaged = g.globals.phaserDamaged = false;
}

void runTicks(benchmark::State& state, Game& g) {
    constexpr int refillEvery = 8;
    std::vector<double> ticks;
    ticks.reserve(1 << 20);
    int n = 0;
    for (auto _ : state) {
        if (n++ % refillEvery == 0) fillTheSky(g);
        const auto start = std::chrono::steady_clock::now();
        mainTick(g);
        const auto end = std::chrono::steady_clock::now();
        const double seconds = std::chrono::duration<double>(end - start).count();
        state.SetIterationTime(seconds);
        if (ticks.size() < ticks.capacity()) ticks.push_back(seconds);
    }
    // Shows the load was real: slots still up and the world moving after the last tick.
    int visible = 0;
    for (int i = 0; i < 20; ++i) visible += fighterSlot(g.window, i).Visible;
    for (int i = 0; i < 10; ++i) visible += asteroidSlot(g.window, i).Visible;
    state.counters["slots_up"] = visible;
    state.counters["steering"] = g.window.worldMovingRight || g.window.worldMovingLeft || g.window.worldMovingUp || g.window.worldMovingDown;
    if (ticks.empty()) return;
    std::nth_element(ticks.begin(), ticks.begin() + ticks.size() / 2, ticks.end());
    state.counters["median_us"] = ticks[ticks.size() / 2] * 1e6;
}

void BM_TickPictureSlotsMouseSteering(benchmark::State& state) {
    fakes::FakeMachine m;
    Game& g = m.start();
    g.window.menu.useMouse.Checked = true;
    g.window.mouseX = 2000;  // left of and above the centre: both axes steer
    g.window.mouseY = 2000;
    runTicks(state, g);
}

void BM_TickFakeSlotsJoystickSteering(benchmark::State& state) {
    fakes::FakeMachine m;
    Game& g = m.start();
    g.window.menu.useMouse.Checked = false;
    g.window.menu.useJoystick.Checked = true;
    g.window.menu.fakeFighters.Checked = true;
    g.window.menu.fakeAsteroids.Checked = true;
    m.joystick.attached = true;
    m.joystick.state = JoystickState{20000, 60000, 0};  // left and back, gently enough to keep the sky full
    runTicks(state, g);
}

}  // namespace

BENCHMARK(BM_TickPictureSlotsMouseSteering)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TickFakeSlotsJoystickSteering)->UseManualTime()->Unit(benchmark::kMicrosecond);
