#pragma once
// Where the game's pictures, sounds and fonts are found on disk.
#include <string>

namespace sc {
// Folder of our pictures, found beside the executable (never the current directory).
std::string imageFolder();
std::string imagePath(const std::string& key);
// A sound file named as the game names it: the one in the current folder when it is there, else
// the one installed with the game, so a game started in an empty folder still has its sounds.
std::string soundPath(const std::string& file);
// The folder a sound's own name is looked up in before the installed one, instead of the current
// folder: a replay plays in a scratch folder but with the player's sounds.
void setSoundFolder(const std::string& folder);
// DejaVu fonts; empty when not installed.
std::string fontPath(bool bold);
// The instruments' readouts: a bold monospace face, or "" when it is not installed.
std::string instrumentFontPath();
}  // namespace sc
