/*
 * Shifts four cockpit sprites down by 100 and back by the same amount. While joltActive is set,
 * further strikes neither move them again nor cost points.
 */
#include "hazards/CockpitJolt.h"

#include "state/Cockpit.h"
#include "state/ScoreText.h"

namespace sc {

void startJolt(Cockpit& f) {
    if (f.joltActive) return;
    addToScore(f, -50);
    f.upperPanel.Top += 100;
    f.lowerPanel.Top += 100;
    f.gunSight.Top += 100;
    f.heartbeatDot.Top += 100;
    f.joltActive = true;
}

void endJolt(Cockpit& f) {
    f.upperPanel.Top -= 100;
    f.lowerPanel.Top -= 100;
    f.gunSight.Top -= 100;
    f.heartbeatDot.Top -= 100;
}

}  // namespace sc
