#include "speech/WordListRewrite.h"

#include <limits>
#include <thread>
#include <utility>

#include "speech/WordList.h"

namespace sc {

WordListRewrite::WordListRewrite(std::string wordList, std::string text) : shared_(std::make_shared<Shared>()) {
    // Detached, holding its own share of the state: the game never waits for it, not even to end.
    std::thread([shared = shared_, list = std::move(wordList), text = std::move(text)] {
        std::optional<std::string> out =
            ApplyWordListWithin(list, text, std::numeric_limits<std::size_t>::max(), &shared->stop);
        std::lock_guard<std::mutex> lock(shared->mutex);
        shared->result = std::move(out);
    }).detach();
}

WordListRewrite::~WordListRewrite() { shared_->stop = true; }

std::optional<std::string> WordListRewrite::result() {
    std::lock_guard<std::mutex> lock(shared_->mutex);
    return shared_->result;
}

}  // namespace sc
