#pragma once
// The clock label: the mission seconds, then the shields ('61  Shields  75').
#include <string>

namespace sc {
struct Game;
// Every write of clockLabel goes through here: while the clock reads below 4 a change re-applies
// the volume levels.
void setClockText(Game& g, const std::string& text);
// Write `seconds` followed by the current shields.
void writeClock(Game& g, long long seconds);
}  // namespace sc
