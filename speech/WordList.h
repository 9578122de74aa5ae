#pragma once
// The word-replacement list every spoken text passes through.
#include <cstddef>
#include <string>

namespace sc {

// Longest text the list is applied to (bytes); a longer text comes back unchanged, so a huge
// clipboard text costs no more than a scan.
inline constexpr std::size_t wordListTextLimit = 32767;
// Replacement steps before the list gives up (a value that contains its own key repeats).
inline constexpr int wordListStepLimit = 10000;

std::string ApplyWordList(const std::string& wordList, const std::string& text);

}  // namespace sc
