#pragma once
#include <string>

namespace sc {
struct Game;
namespace headless {
// Score, clock, shields and every visible sprite, one line each, plus a hash of the whole window.
std::string digest(Game& g, double seconds);
}  // namespace headless
}  // namespace sc
