#pragma once
// Reading a text file chosen by the player into spokenText.
#include <cstddef>
#include <optional>
#include <string>

namespace sc {

// Bytes taken from a chosen text file; the rest of a bigger file is left out.
inline constexpr std::size_t textFileLimit = 1024 * 1024;

// The file's text (UTF-8 when it is valid UTF-8, else Windows-1252), at most `limit` bytes of
// it; nothing when it is not a readable regular file. Never blocks on a pipe or a device.
std::optional<std::string> readTextFile(const std::string& path, std::size_t limit = textFileLimit);

}  // namespace sc
