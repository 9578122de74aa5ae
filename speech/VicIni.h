#pragma once
// VIC.INI: the speech window's settings, written at shutdown and never read back by the game.
#include <optional>
#include <string>
#include <vector>

namespace sc {

struct Game;

inline constexpr const char* vicIniFileName = "VIC.INI";
inline constexpr const char* vicIniTempName = "ALLTMP";

struct VicIniLine {
    std::string key;    // as written, "VOICECB=" ... "TTSTOP="
    std::string value;  // the text after "="
};

// The sixteen fresh lines in file order; reading the recognition window's values creates it.
std::vector<VicIniLine> vicIniLines(Game& g);
// The new file: the old one's lines upper-cased with known keys rewritten in place, then the keys
// it lacked. `old` is empty when there is no VIC.INI.
std::string composeVicIni(const std::optional<std::string>& old, const std::vector<VicIniLine>& fresh);
// Through "ALLTMP", replacing VIC.INI atomically, one copy of the game in the folder at a time;
// the old file survives any failure.
bool writeVicIni(Game& g, std::string& error);

}  // namespace sc
