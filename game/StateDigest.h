#pragma once
// A description of the game's state: score, clock, shields and every visible picture, plus a hash
// of the whole window. Replays compare it; end-to-end tests read it from the running game.
#include <string>

namespace sc {
struct Game;
std::string stateDigest(Game& g, double seconds);
}  // namespace sc
