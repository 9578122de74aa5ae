#pragma once
// A quick look at a WAV file's chunk headers before the decoder gets it.
#include <string>

namespace sc {

// True when `path` is a regular file with a RIFF/WAVE header, a format chunk and a whole data
// chunk of at least one frame, of a size the game would keep in memory. Reads only the chunk
// headers, so a huge or bogus file is refused without reading it.
bool looksLikePlayableWav(const std::string& path);

}  // namespace sc
