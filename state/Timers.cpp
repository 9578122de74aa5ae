#include "state/Timers.h"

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

void Timers::measureGaps(std::function<double()> clock, double from) {
    gapClock_ = std::move(clock);
    gapsFrom_ = from;
}

void Timers::once(double due, std::function<void()> step) { steps_.push_back({due, std::move(step)}); }

double Timers::nextDue() const {
    double best = std::numeric_limits<double>::max();
    for (const Timer& t : timers_)
        if (t.Enabled && !t.running && t.nextDue < best) best = t.nextDue;
    for (const Step& s : steps_)
        if (s.due < best) best = s.due;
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
    struct Running {
        int& depth;
        bool* flag;
        Running(int& d, bool* f) : depth(d), flag(f) {
            ++depth;
            if (flag) *flag = true;
        }
        ~Running() {
            --depth;
            if (flag) *flag = false;
        }
    };
    int runs = 0;
    for (;;) {
        // Always the most overdue one next; a handler that lets the loop run (a wait) may run
        // others meanwhile, and what they ran is not run again here.
        Timer* pick = nullptr;
        for (Timer& t : timers_)
            if (t.Enabled && !t.running && t.nextDue <= now && (!pick || t.nextDue < pick->nextDue)) pick = &t;
        std::size_t step = steps_.size();
        for (std::size_t i = 0; i < steps_.size(); ++i)
            if (steps_[i].due <= now && (step == steps_.size() || steps_[i].due < steps_[step].due)) step = i;
        if (step < steps_.size() && (!pick || steps_[step].due < pick->nextDue)) {
            // Taken off the list before it runs: it may ask for further steps.
            const std::function<void()> run = std::move(steps_[step].run);
            steps_.erase(steps_.begin() + static_cast<std::ptrdiff_t>(step));
            const Running r(running_, nullptr);
            run();
            ++runs;
            continue;
        }
        if (!pick) break;
        pick->nextDue += pick->interval;
        if (gapClock_) {
            // Taken as the handler begins: a handler before it in this pass may have waited.
            const double began = gapClock_();
            if (pick->lastRun >= gapsFrom_ && began - pick->lastRun > pick->longestGap) {
                pick->longestGap = began - pick->lastRun;
                pick->longestGapAt = began;
            }
            pick->lastRun = began;
        }
        const Running r(running_, &pick->running);
        pick->handler();
        ++runs;
    }
    return runs;
}

}  // namespace sc
