#pragma once
// The game's event loop in real time, for benchmarks over the real voice: the voice's
// notifications arrive from its threads at any moment and run at the next doEvents.
#include <algorithm>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "game/LoopPass.h"
#include "state/Game.h"

namespace sc::bench {

using Clock = std::chrono::steady_clock;

// The game's loop pass in real time, with posted notifications as its input and no frames.
class RealTimeLoop : public EventLoop, private LoopSteps {
public:
    Game* game = nullptr;
    Clock::time_point origin = Clock::now();

    void post(std::function<void()> task) {
        std::lock_guard hold(lock_);
        posted_.push_back(std::move(task));
    }
    double timeOfDay() override { return std::chrono::duration<double>(Clock::now() - origin).count(); }
    void doEvents() override { loopPass(game, *this); }
    void sleepUntilNextEvent(double deadline) override { sc::sleepUntilNextEvent(game, *this, deadline); }
    // Runs the game until `done` holds.
    template <typename F>
    void runUntil(F done) {
        while (!done()) {
            doEvents();
            sleepUntilNextEvent(timeOfDay() + 0.001);
        }
    }

private:
    double currentTime() override { return timeOfDay(); }
    void pollInput() override {
        std::vector<std::function<void()>> tasks;
        {
            std::lock_guard hold(lock_);
            tasks.swap(posted_);
        }
        for (auto& t : tasks) t();
    }
    void presentFrameIfDue() override {}
    void sleepUntil(double until) override {
        const double wait = std::min(until - timeOfDay(), 0.001);  // notifications arrive any time
        if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
    }

    std::mutex lock_;
    std::vector<std::function<void()>> posted_;
};

}  // namespace sc::bench
