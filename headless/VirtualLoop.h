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

class VirtualLoop : public EventLoop, private LoopSteps {
public:
    double now = 1000.0;
    Game* game = nullptr;
    // Input to deliver once the clock reaches its time.
    std::multimap<double, std::function<void()>> pending;

    double timeOfDay() override { return now; }
    void doEvents() override { loopPass(game, *this); }
    void sleepUntilNextEvent(double deadline) override { sc::sleepUntilNextEvent(game, *this, deadline); }
    // One display frame of virtual time.
    void presentFrame() override {
        now += 1.0 / 60;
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
