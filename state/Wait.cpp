/*
 * Pumps events from inside the caller until a deadline fixed at entry, sleeping between rounds.
 */
#include "state/Wait.h"

#include "state/Game.h"

namespace sc {

void waitSeconds(Game& g, double seconds) {
    EventLoop& loop = *g.machine.loop;
    const double start = loop.timeOfDay();
    const double end = start + seconds;
    while (loop.timeOfDay() < end) {
        loop.doEvents();
        loop.sleepUntilNextEvent(end);
    }
}

}  // namespace sc
