#pragma once
// A word-list rewrite too long for the game's thread, done on a thread of its own.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

namespace sc {

// Bytes of text the game's thread searches before it hands a rewrite over: a few milliseconds
// at most, so a frame or a tick is never held up by a long list.
inline constexpr std::size_t wordListGameThreadBudget = std::size_t{2} << 20;

class WordListRewrite {
public:
    // Starts rewriting copies of the list and the text.
    WordListRewrite(std::string wordList, std::string text);
    // Abandons the rewrite; its thread ends soon after on its own.
    ~WordListRewrite();
    WordListRewrite(const WordListRewrite&) = delete;
    WordListRewrite& operator=(const WordListRewrite&) = delete;

    // The rewritten text once it is ready.
    std::optional<std::string> result();

private:
    struct Shared {
        std::atomic<bool> stop{false};
        std::mutex mutex;
        std::optional<std::string> result;
    };
    std::shared_ptr<Shared> shared_;
};

}  // namespace sc
