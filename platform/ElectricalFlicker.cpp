#include "platform/ElectricalFlicker.h"

#include <algorithm>
#include <cmath>

#include "state/Cockpit.h"

namespace sc {

namespace {

// Shares of a sag's second: the lights drop fast and come back more slowly, like a brownout.
constexpr double dropShare = 0.12, recoverShare = 0.38;

double smoothstep(double x) {
    x = std::clamp(x, 0.0, 1.0);
    return x * x * (3 - 2 * x);
}

}  // namespace

double sagLight(double seconds) {
    const double phase = seconds / lightSagSeconds - std::floor(seconds / lightSagSeconds);
    const double depth = phase < dropShare ? smoothstep(phase / dropShare)
                                           : 1 - smoothstep((phase - dropShare) / recoverShare);
    return 1 - (1 - dimmestLight) * depth;
}

double lightBehindFlickerPanel(const Cockpit& f, double seconds) {
    if (f.electricalDamaged && !f.gameOver) return sagLight(seconds);
    return f.blackoutPanel.Visible ? dimmestLight : 1;
}

}  // namespace sc
