#include "game/Timers.h"

#include <limits>

namespace sc {

int Timers::add(std::string name, double interval, std::function<void()> handler, double now) {
    Timer t;
    t.name = std::move(name);
    t.interval = interval;
    t.handler = std::move(handler);
    t.nextDue = now + interval;
    timers_.push_back(std::move(t));
    return static_cast<int>(timers_.size()) - 1;
}

double Timers::nextDue() const {
    double best = std::numeric_limits<double>::max();
    for (const Timer& t : timers_)
        if (t.Enabled && !t.running && t.nextDue < best) best = t.nextDue;
    return best;
}

int Timers::runDue(double now) {
    // After a stall a timer catches up at most maxCatchUp runs.
    for (Timer& t : timers_) {
        if (!t.Enabled || now < t.nextDue) continue;
        if (t.running) {
            // A handler waiting inside itself is not re-entered; its due runs are dropped.
            while (t.nextDue <= now) t.nextDue += t.interval;
            continue;
        }
        const double earliest = now - (maxCatchUp - 1) * t.interval;
        if (t.nextDue < earliest) t.nextDue = earliest;
    }
    int runs = 0;
    for (;;) {
        // Always the most overdue one next; a handler that lets the loop run (a wait) may run
        // others meanwhile, and what they ran is not run again here.
        Timer* pick = nullptr;
        for (Timer& t : timers_)
            if (t.Enabled && !t.running && t.nextDue <= now && (!pick || t.nextDue < pick->nextDue)) pick = &t;
        if (!pick) break;
        pick->nextDue += pick->interval;
        pick->running = true;
        struct Reset {
            Timer* t;
            ~Reset() { t->running = false; }
        } reset{pick};
        pick->handler();
        ++runs;
    }
    return runs;
}

}  // namespace sc
