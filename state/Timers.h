#pragma once
// The window timers: due runs in order of due time, never re-entered, catch-up bounded; and
// one-shot steps that run among them when their time comes.
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sc {

struct Timer {
    std::string name;
    double interval = 1;  // seconds
    bool Enabled = true;
    std::function<void()> handler;
    double nextDue = 0;
    bool running = false;
    // When its handler last began, and the longest stretch between two beginnings (see measureGaps).
    double lastRun = -1;
    double longestGap = 0, longestGapAt = 0;
};

class Timers {
public:
    // A tick stalled for longer than this many periods only catches up this many runs.
    static constexpr int maxCatchUp = 4;

    int add(std::string name, double interval, std::function<void()> handler, double now);
    // Run every timer that is due at `now`; returns the number of handler runs.
    int runDue(double now);
    // A step that runs once, at `due`, in due order with the timers.
    void once(double due, std::function<void()> step);
    // Earliest due time of an enabled timer that is not running, or of a step (a large number
    // when none).
    double nextDue() const;
    // From `from` on, measure each timer's longest stretch between two runs on `clock` (a start-up
    // is left out): stalls show there.
    void measureGaps(std::function<double()> clock, double from);
    // A timer handler (or step) is on the stack: it waits inside itself, letting the loop run.
    bool anyRunning() const { return running_ > 0; }
    Timer& operator[](int id) { return timers_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return timers_.size(); }

private:
    struct Step {
        double due;
        std::function<void()> run;
    };
    std::vector<Timer> timers_;
    std::vector<Step> steps_;  // in the order they were asked for
    int running_ = 0;
    std::function<double()> gapClock_;
    double gapsFrom_ = 0;
};

}  // namespace sc
