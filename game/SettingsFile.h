#pragma once
// ShipSettings.txt: 23 lines, CRLF, read at start-up and rewritten at shutdown.
#include <cstdint>
#include <string>

namespace sc {

struct Game;

inline constexpr const char* settingsFileName = "ShipSettings.txt";

// The first field of a line: up to a comma or the line end, leading blanks dropped, quotes removed.
std::string settingsField(const std::string& line);
// Numeric prefix of a field, rounded half to even and held in 16 bits (clamped at the ends).
std::int16_t settingsNumber(const std::string& field);

// Apply the file's lines in order; a missing line ends the reading. Lines may end in CR LF, LF or
// CR; a UTF-8 byte-order mark is skipped and UTF-16 with its mark is read as well.
void applySettings(Game& g, const std::string& fileContents);
// Read ShipSettings.txt from the current directory if it is there; only its first lines are read,
// so a huge file costs no memory. Throws FatalError, with the system's reason, when it cannot.
void readSettingsFile(Game& g);

std::string formatSettings(Game& g);
// Throws FatalError when the file cannot be replaced; the old file then stays whole.
void writeSettingsFile(Game& g);

}  // namespace sc
