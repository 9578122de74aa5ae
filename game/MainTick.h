#pragma once
// The main tick and the cockpit jolt it runs.
namespace sc {

struct Game;
struct Cockpit;

// The main tick, mainTicksPerSecond times a second.
void mainTick(Game& g);
// The cockpit jolt: start it (costs 50 points once per jolt) and undo it after 8 ticks.
void startJolt(Cockpit& f);
void endJolt(Cockpit& f);

}  // namespace sc
