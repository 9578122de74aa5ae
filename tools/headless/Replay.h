#pragma once
// Plays an input script against the game without a window, at full speed, and describes the state.
#include <iosfwd>
#include <string>

namespace sc::headless {

// The script's language is in headless/ReplayScript.h. Returns the exit status; a script that
// cannot be read leaves "line N: what is wrong" in `error` and nothing is played.
int runScript(std::istream& script, std::ostream& out, std::string& error);

}  // namespace sc::headless
