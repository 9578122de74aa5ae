/*
 * Loads a whole file into memory and turns its 16-bit samples into float channels. The WAV path
 * walks the chunks, remembers the format fields and decodes at the first data chunk, so the format
 * chunk has to come before it; the raw path takes the channel count from the caller and decodes
 * from byte 0.
 */
#include "wav_reader.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace wavsynth {

namespace {
using Bytes = std::vector<unsigned char>;

bool load(const std::string& path, Bytes& out, std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot open";
        return false;
    }
    out.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

// Works from the highest byte down, so bytes 34 12 give 0x1234 on any host. There is no bounds
// check: callers make sure that at + bytes stays inside the buffer.
std::uint32_t le(const Bytes& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

// Only whole frames count: 7 bytes of stereo make one frame and the last 3 are dropped. Callers
// check channels first, since it is a divisor here. A mono clip leaves right empty.
void decode(const Bytes& b, std::size_t from, std::size_t bytes, int channels, Clip& clip) {
    const std::size_t frames = bytes / (2 * static_cast<std::size_t>(channels));
    clip.left.assign(frames, 0.0f);
    clip.right.assign(channels == 2 ? frames : 0, 0.0f);
    for (std::size_t i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const auto v = static_cast<std::int16_t>(le(b, from + 2 * (i * static_cast<std::size_t>(channels) + static_cast<std::size_t>(c)), 2));
            (c == 0 ? clip.left : clip.right)[i] = static_cast<float>(v) / 32767.0f;
        }
    }
}
}  // namespace

bool readWav(const std::string& path, Clip& clip, int& rate, std::string& error) {
    Bytes b;
    if (!load(path, b, error)) return false;
    if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE") {
        error = path + ": not a WAV file";
        return false;
    }
    int channels = 0, bits = 0, format = 0;
    for (std::size_t at = 12; at + 8 <= b.size();) {
        const std::string id(b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at) + 4);
        const std::size_t size = le(b, at + 4, 4);
        const std::size_t body = at + 8;
        if (id == "fmt " && size >= 16 && body + 16 <= b.size()) {
            format = static_cast<int>(le(b, body, 2));
            channels = static_cast<int>(le(b, body + 2, 2));
            rate = static_cast<int>(le(b, body + 4, 4));
            bits = static_cast<int>(le(b, body + 14, 2));
        } else if (id == "data") {
            if (format != 1 || bits != 16 || channels < 1 || channels > 2) {
                error = path + ": only 16-bit PCM, mono or stereo, is read";
                return false;
            }
            // A declared size that runs past the end of the file is cut to the bytes present.
            decode(b, body, std::min(size, b.size() - body), channels, clip);
            return true;
        }
        // Chunks are padded to an even length: a body of 5 bytes is followed by one pad byte, so
        // the step is 6.
        at = body + size + (size & 1u);
    }
    error = path + ": no data chunk";
    return false;
}

bool readRawPcm(const std::string& path, int channels, Clip& clip, std::string& error) {
    Bytes b;
    if (!load(path, b, error)) return false;
    if (channels < 1 || channels > 2) {
        error = "raw captures are mono or stereo";
        return false;
    }
    decode(b, 0, b.size(), channels, clip);
    return true;
}

}  // namespace wavsynth
