#pragma once
// The audio of one spoken text between the synthesiser and the device: bytes go in at the back,
// are played from the front, and what has been played is let go.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace sc {

class SpeechAudioQueue {
public:
    void append(const std::uint8_t* bytes, std::size_t count);
    // The bytes not played yet, contiguous from `front()`.
    const std::uint8_t* front() const { return bytes_.data() + head_; }
    std::size_t waiting() const { return bytes_.size() - head_; }
    // Marks `count` bytes (at most `waiting()`) as played.
    void played(std::size_t count);
    // Bytes played since the queue began or was last emptied: word positions are measured so.
    std::uint64_t playedTotal() const { return playedTotal_; }
    // Drops everything and lets go of the storage.
    void clear();
    // Storage held, played or not (bytes).
    std::size_t storage() const { return bytes_.capacity(); }

private:
    std::vector<std::uint8_t> bytes_;
    std::size_t head_ = 0;  // bytes_ before it are played
    std::uint64_t playedTotal_ = 0;
};

}  // namespace sc
