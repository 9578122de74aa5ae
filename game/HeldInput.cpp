/*
 * Input joins the queue while a timer handler runs or older input waits, which keeps arrival
 * order.
 */
#include "game/HeldInput.h"

#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc {

void dispatchInput(Game& g, std::function<void()> handler) {
    if (g.timers.anyRunning() || !g.heldInput.empty()) {
        g.heldInput.push_back(std::move(handler));
        releaseHeldInput(g);
        return;
    }
    runHandler(handler);
}

void releaseHeldInput(Game& g) {
    while (!g.heldInput.empty() && !g.timers.anyRunning()) {
        const std::function<void()> handler = std::move(g.heldInput.front());
        // Removed before running, because the handler may re-enter this loop.
        g.heldInput.pop_front();
        runHandler(handler);
    }
}

}  // namespace sc
