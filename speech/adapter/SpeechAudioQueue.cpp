#include "speech/adapter/SpeechAudioQueue.h"

#include <algorithm>

namespace sc {

namespace {
// Played bytes are moved out once there are this many and they are at least half the storage,
// so each byte is moved about once however long the text.
constexpr std::size_t compactAfter = 64 * 1024;
}  // namespace

void SpeechAudioQueue::append(const std::uint8_t* bytes, std::size_t count) {
    if (count > 0) bytes_.insert(bytes_.end(), bytes, bytes + count);
}

void SpeechAudioQueue::played(std::size_t count) {
    count = std::min(count, waiting());
    head_ += count;
    playedTotal_ += count;
    if (head_ == bytes_.size()) {
        bytes_.clear();
        head_ = 0;
    } else if (head_ >= compactAfter && head_ * 2 >= bytes_.size()) {
        bytes_.erase(bytes_.begin(), bytes_.begin() + static_cast<std::ptrdiff_t>(head_));
        head_ = 0;
    }
}

void SpeechAudioQueue::clear() {
    std::vector<std::uint8_t>().swap(bytes_);
    head_ = 0;
    playedTotal_ = 0;
}

}  // namespace sc
