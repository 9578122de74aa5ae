#pragma once
// The window timers: due runs in order of due time, never re-entered, catch-up bounded.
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
};

class Timers {
public:
    // A tick stalled for longer than this many periods only catches up this many runs.
    static constexpr int maxCatchUp = 4;

    int add(std::string name, double interval, std::function<void()> handler, double now);
    // Run every timer that is due at `now`; returns the number of handler runs.
    int runDue(double now);
    // Earliest due time of an enabled timer that is not running (a large number when none).
    double nextDue() const;
    Timer& operator[](int id) { return timers_[static_cast<std::size_t>(id)]; }
    std::size_t size() const { return timers_.size(); }

private:
    std::vector<Timer> timers_;
};

}  // namespace sc
