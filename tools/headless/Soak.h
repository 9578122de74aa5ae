#pragma once
// A long run of random play (keys, pointer, clicks, joystick, menus, the speech window and the
// levels dialog) from a fixed seed, checking the game's invariants at every tick.
#include <cstdint>
#include <iosfwd>
#include <string>

namespace sc {
struct Game;
}

namespace sc::headless {

class HeadlessMachine;

// Plays until `ticks` main ticks have run. Writes what it found to `out` (the same for the same
// seed) and its speed and memory to `progress`; returns 0 when no invariant was broken.
int runSoak(HeadlessMachine& m, Game& g, std::uint64_t ticks, std::uint64_t seed, std::ostream& out,
            std::ostream& progress);

}  // namespace sc::headless
