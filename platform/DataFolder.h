#pragma once
// The folder a game started from the desktop keeps its settings in, and moving into it.
#include <string>

namespace sc {

// $XDG_DATA_HOME/spacecombat; ~/.local/share/spacecombat when XDG_DATA_HOME is unset, empty or
// relative (the base-directory rules say a relative one is to be ignored). Either may be null.
std::string playerDataFolder(const char* xdgDataHome, const char* home);

// Makes `folder` with its parents and makes it the current folder. Empty on success, else what
// went wrong, for the player.
std::string enterFolder(const std::string& folder);

}  // namespace sc
