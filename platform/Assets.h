#pragma once
// Where the game's pictures and fonts are found on disk.
#include <string>

namespace sc {
// Folder of our pictures, found beside the executable (never the current directory).
std::string imageFolder();
std::string imagePath(const std::string& key);
// DejaVu fonts; empty when not installed.
std::string fontPath(bool bold);
// The instruments' readouts: a bold monospace face, or "" when it is not installed.
std::string instrumentFontPath();
}  // namespace sc
