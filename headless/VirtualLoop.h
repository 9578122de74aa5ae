#pragma once
// Virtual time for a game without a window: timers and scripted input run as fast as the CPU allows.
#include <functional>
#include <map>

#include "game/LoopPass.h"
#include "state/Machine.h"

namespace sc {
struct Game;
}

namespace sc::headless {

// Holds virtual time to the wall clock, for a game shown in a window as it plays. The loop's own
// steps stay what they are without one, so the state is the same either way.
struct Pacer {
    virtual ~Pacer() = default;
    // Wait until the wall clock reaches virtual time `until`, showing frames meanwhile. May return
    // earlier, at the time of an input it has just scheduled on the loop (never at or before `from`).
    virtual double waitUntil(double from, double until) = 0;
    // Show the frame of an animation running inside a handler, once the wall clock reaches `at`.
    virtual void showFrameAt(double at) = 0;
};

class VirtualLoop : public EventLoop, private LoopSteps {
public:
    double now = 1000.0;
    Game* game = nullptr;
    Pacer* pacer = nullptr;
    // Input to deliver once the clock reaches its time.
    std::multimap<double, std::function<void()>> pending;

    double timeOfDay() override { return now; }
    void doEvents() override { loopPass(game, *this); }
    void sleepUntilNextEvent(double deadline) override { sc::sleepUntilNextEvent(game, *this, deadline); }
    // One display frame of virtual time.
    void presentFrame() override {
        now += 1.0 / 60;
        if (pacer) pacer->showFrameAt(now);
        doEvents();
    }
    // Run the game's timers and scripted input for `seconds` of virtual time.
    void runFor(double seconds);
    void at(double when, std::function<void()> action) { pending.emplace(when, std::move(action)); }

private:
    double currentTime() override { return now; }
    void pollInput() override;
    void presentFrameIfDue() override {}
    void sleepUntil(double until) override;
};

}  // namespace sc::headless
