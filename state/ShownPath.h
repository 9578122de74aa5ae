#pragma once
// A file or folder name as a message to the player shows it: every byte visible.
#include <string>

namespace sc {

// The name's valid UTF-8 as it is; every byte that is not part of a valid UTF-8 character, and
// every control character, written as \xNN (a text box would drop the one and break on the other).
std::string shownPath(const std::string& path);

}  // namespace sc
