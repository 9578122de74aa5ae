#pragma once
// The score and the mission clock live in label texts: read as a number, written back.
#include <string>

namespace sc {

struct Game;
struct Cockpit;

// Leading blanks ignored; an empty or non-numeric text reads as 0.
long long textNumber(const std::string& text);
// Whether the text starts with a figure at all ("Shields Down" does not).
bool startsWithNumber(const std::string& text);
// "-50" + 100 -> "50".
void addToScore(Cockpit& f, long long amount);
// The leading number of clockLabel.
long long clockValue(Game& g);

}  // namespace sc
