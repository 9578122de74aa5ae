#pragma once
// ShipSettings.txt: 23 lines, CRLF, read at start-up and rewritten at shutdown.
#include <string>

namespace sc {

struct Game;

inline constexpr const char* settingsFileName = "ShipSettings.txt";

// The first field of a line: up to a comma or the line end, leading blanks dropped, quotes removed.
std::string settingsField(const std::string& line);
// Numeric prefix of a field, rounded half to even and held in 16 bits (clamped at the ends).
std::int16_t settingsNumber(const std::string& field);

// Apply the file's lines in order; a missing line ends the reading.
void applySettings(Game& g, const std::string& fileContents);
// Read ShipSettings.txt from the current directory if it is there.
void readSettingsFile(Game& g);

std::string formatSettings(Game& g);
// Throws FatalError when the file cannot be replaced; the old file then stays whole.
void writeSettingsFile(Game& g);

}  // namespace sc
