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
    int runs = 0;
    // Each timer may owe several runs after a stall; run them in order of due time.
    std::vector<int> owed(timers_.size(), 0);
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& t = timers_[i];
        if (!t.Enabled || now < t.nextDue) continue;
        if (t.running) {
            // A handler waiting inside itself is not re-entered; its due runs are dropped.
            while (t.nextDue <= now) t.nextDue += t.interval;
            continue;
        }
        long long behind = static_cast<long long>((now - t.nextDue) / t.interval) + 1;
        if (behind > maxCatchUp) {
            t.nextDue = now - (maxCatchUp - 1) * t.interval;
            behind = maxCatchUp;
        }
        owed[i] = static_cast<int>(behind);
    }
    for (;;) {
        int pick = -1;
        for (std::size_t i = 0; i < timers_.size(); ++i)
            if (owed[i] > 0 && (pick < 0 || timers_[i].nextDue < timers_[static_cast<std::size_t>(pick)].nextDue))
                pick = static_cast<int>(i);
        if (pick < 0) break;
        Timer& t = timers_[static_cast<std::size_t>(pick)];
        --owed[static_cast<std::size_t>(pick)];
        t.nextDue += t.interval;
        if (!t.Enabled || t.running) continue;
        t.running = true;
        struct Reset {
            Timer* t;
            ~Reset() { t->running = false; }
        } reset{&t};
        t.handler();
        ++runs;
    }
    return runs;
}

}  // namespace sc
