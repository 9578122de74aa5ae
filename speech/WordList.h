#pragma once
// The word-replacement list every spoken text passes through.
#include <atomic>
#include <cstddef>
#include <optional>
#include <string>

namespace sc {

// Longest text the list is applied to (bytes); a longer text comes back unchanged, so a huge
// clipboard text costs no more than a scan.
inline constexpr std::size_t wordListTextLimit = 32767;
// Replacement steps before the list gives up (a value that contains its own key repeats).
inline constexpr int wordListStepLimit = 10000;

std::string applyWordList(const std::string& wordList, const std::string& text);

// The same rewrite, given up (nothing) once it has searched more than `searchBudget` bytes of
// text or `stop` is set: a long list over a long text can take a while.
std::optional<std::string> ApplyWordListWithin(const std::string& wordList, const std::string& text,
                                               std::size_t searchBudget, const std::atomic<bool>* stop = nullptr);

}  // namespace sc
