#include "weapons/ClockText.h"

#include "audio/SoundBank.h"
#include "state/Game.h"
#include "state/ScoreText.h"

namespace sc {

void setClockText(Game& g, const std::string& text) {
    if (g.window.clockLabel.caption == text) return;  // only a change counts
    g.window.clockLabel.caption = text;
    if (clockValue(g) < 4) applySoundLevels(g);
}

void writeClock(Game& g, long long seconds) {
    const int s = g.window.shields;
    // A shield value of 0 or more keeps a blank where a minus sign would go.
    setClockText(g, std::to_string(seconds) + "  Shields " + (s >= 0 ? " " : "") + std::to_string(s));
}

}  // namespace sc
