#pragma once
// Files the game writes are replaced whole, never left half written.
#include <string>

namespace sc {

// Replace `path` with `contents` so that a crash, a kill or a full disk leaves either the old
// file or the new one: temporary file beside it (never following a symlink), fsync, rename.
// On failure the old file is untouched and `error` says why.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error);

}  // namespace sc
