#include "headless/VirtualLoop.h"

#include <algorithm>

namespace sc::headless {

void VirtualLoop::pollInput() {
    while (!pending.empty() && pending.begin()->first <= now) {
        auto action = std::move(pending.begin()->second);
        pending.erase(pending.begin());
        action();
    }
}

void VirtualLoop::sleepUntil(double until) {
    if (!pending.empty()) until = std::min(until, pending.begin()->first);
    if (pacer) until = pacer->waitUntil(now, until);
    // Time always moves on, even when a timer is due right now.
    now = std::max(until, now + 1e-6);
}

void VirtualLoop::runFor(double seconds) {
    loopUntil(game, *this, now + seconds);
    doEvents();
}

}  // namespace sc::headless
