#pragma once
// A quick look at a WAV file's chunk headers before the decoder gets it.
#include <cstdint>
#include <string>

namespace sc {

// Where a WAV file's samples are and what they are; ok is false for anything not playable.
struct WavLayout {
    bool ok = false;
    std::uint16_t tag = 0, channels = 0, bits = 0, blockAlign = 0;
    std::uint32_t rate = 0;
    std::uint64_t dataOffset = 0, dataBytes = 0;
};

// Reads only the chunk headers, with the checks below.
WavLayout readWavLayout(const std::string& path);

// True when `path` is a regular file with a RIFF/WAVE header, a format chunk and a whole data
// chunk of at least one frame, of a size the game would keep in memory. Reads only the chunk
// headers, so a huge or bogus file is refused without reading it.
bool looksLikePlayableWav(const std::string& path);

}  // namespace sc
