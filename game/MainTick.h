#pragma once
// The main tick and the cockpit jolt it runs.
namespace sc {

struct Game;
struct Cockpit;

// The main tick (Timer1, 64 Hz).
void mainTick(Game& g);
// The cockpit jolt: start it (costs 50 points once per jolt) and undo it after 8 ticks.
void Boom(Cockpit& f);
void Boom1(Cockpit& f);

}  // namespace sc
