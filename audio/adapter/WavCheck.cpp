/*
 * Walks a RIFF/WAVE file chunk by chunk and reports where its samples lie and in what format,
 * without reading the samples. readWavLayout carries the format from the fmt chunk forward to the
 * first data chunk and returns there, so later chunks go unseen. Refusals return a default layout
 * with ok false, and looksLikePlayableWav passes on just that flag.
 */
#include "audio/adapter/WavCheck.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace sc {

namespace {

// The longest music is a minute; ten minutes of sound is already far more than any slot needs.
constexpr double maxSeconds = 600;
constexpr std::uintmax_t maxFileBytes = 256u << 20;

std::uint32_t le32(const unsigned char* p) {
    // The top byte is widened to unsigned first: as a promoted int, a value of 0x80 or more would
    // shift into the sign bit.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint16_t le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

struct Format {
    std::uint16_t tag = 0, channels = 0, blockAlign = 0, bits = 0;
    std::uint32_t rate = 0, byteRate = 0;
};

bool plainSamples(const Format& f) { return f.tag == 1 || f.tag == 3 || f.tag == 0xFFFE; }

double seconds(const Format& f, std::uint64_t dataBytes) {
    if (plainSamples(f)) return static_cast<double>(dataBytes / f.blockAlign) / f.rate;
    return static_cast<double>(dataBytes) / f.byteRate;  // compressed: the declared average rate
}

}  // namespace

WavLayout readWavLayout(const std::string& path) {
    const WavLayout refused;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return refused;
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (ec || size < 44 || size > maxFileBytes) return refused;

    std::ifstream in(path, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return refused;
    if (std::memcmp(head, "RIFF", 4) != 0 || std::memcmp(head + 8, "WAVE", 4) != 0) return refused;

    Format fmt;
    bool haveFormat = false;
    std::uint64_t pos = 12;
    while (pos + 8 <= size) {
        unsigned char chunk[8];
        in.seekg(static_cast<std::streamoff>(pos));
        if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return refused;
        // Both are 64-bit, so body + length cannot wrap even when the header declares 0xFFFFFFFF
        // bytes.
        const std::uint64_t body = pos + 8, length = le32(chunk + 4);
        if (body + length > size) return refused;  // truncated
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char f[16];
            if (length < sizeof f || !in.read(reinterpret_cast<char*>(f), sizeof f)) return refused;
            fmt = Format{le16(f), le16(f + 2), le16(f + 12), le16(f + 14), le32(f + 4), le32(f + 8)};
            // seconds() divides by blockAlign and rate, or by byteRate, so zeros have to stop
            // here.
            if (fmt.channels == 0 || fmt.rate == 0 || fmt.blockAlign == 0 || fmt.byteRate == 0) return refused;
            haveFormat = true;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format must come before the data. At 44100 Hz with 4-byte frames, 105840000
            // bytes last exactly 600 seconds and still pass; one more frame is refused.
            if (!haveFormat || length < fmt.blockAlign || seconds(fmt, length) > maxSeconds) return refused;
            return WavLayout{true, fmt.tag, fmt.channels, fmt.bits, fmt.blockAlign, fmt.rate, body, length};
        }
        pos = body + length + (length & 1);  // chunks are padded to even sizes
    }
    return refused;
}

bool looksLikePlayableWav(const std::string& path) { return readWavLayout(path).ok; }

}  // namespace sc
