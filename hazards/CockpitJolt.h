#pragma once
// The cockpit jolt of a strike on the ship: the panels and the sight knocked down, then put back.
namespace sc {

struct Cockpit;

// Start it (costs 50 points once per jolt); the main tick undoes it after 8 ticks.
void startJolt(Cockpit& f);
void endJolt(Cockpit& f);

}  // namespace sc
