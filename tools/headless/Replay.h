#pragma once
// Plays an input script against the game without a window, at full speed, and describes the state.
#include <iosfwd>
#include <string>

namespace sc::headless {

// Script lines (# comments):  seed N | screen W H | at T key c | at T move X Y | at T down BUTTON X Y
//   | at T joy X Y BUTTONS | at T unjoy | at T menu NAME | at T clip TEXT | run T | digest
//   | soak TICKS (random play from the seed, checking invariants every tick; ends the script)
// Times are seconds since the window opened; positions are window twips.
int runScript(std::istream& script, std::ostream& out, std::string& error);

}  // namespace sc::headless
