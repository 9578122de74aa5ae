/*
 * Assembles the complete 44-byte header and interleaved samples in memory, then writes them to a
 * sibling file and renames it over the target. Both failure paths after that point delete the
 * sibling file, so no partial output is left under either name.
 */
#include "wav_writer.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace wavsynth {

namespace {
void put16(std::string& out, std::uint16_t v) {
    out.push_back(static_cast<char>(v & 0xFF));
    out.push_back(static_cast<char>(v >> 8));
}

void put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// Scales symmetrically, so -32768 is never produced: 0.5 gives 16383.5, which rounds away from
// zero to 16384, and -2.0 is clamped to give -32767.
std::int16_t toPcm(float x) {
    const double clamped = std::fmax(-1.0, std::fmin(1.0, static_cast<double>(x)));
    return static_cast<std::int16_t>(std::lround(clamped * 32767.0));
}
}  // namespace

bool writeWav(const std::string& path, const Clip& clip, std::string& error) {
    if (clip.stereo() && clip.right.size() != clip.left.size()) {
        error = path + ": channels differ in length";
        return false;
    }
    const std::uint16_t channels = clip.stereo() ? 2 : 1;
    const std::uint32_t dataBytes = static_cast<std::uint32_t>(clip.frames() * channels * 2);

    std::string bytes;
    bytes.reserve(44 + dataBytes);
    bytes += "RIFF";
    // The RIFF size leaves out its own 8-byte prefix: 44 - 8 = 36 header bytes plus the samples.
    put32(bytes, 36 + dataBytes);
    bytes += "WAVEfmt ";
    put32(bytes, 16);
    put16(bytes, 1);  // integer PCM
    put16(bytes, channels);
    put32(bytes, kRate);
    put32(bytes, kRate * channels * 2);
    put16(bytes, static_cast<std::uint16_t>(channels * 2));
    put16(bytes, 16);
    bytes += "data";
    put32(bytes, dataBytes);
    for (std::size_t i = 0; i < clip.frames(); ++i) {
        put16(bytes, static_cast<std::uint16_t>(toPcm(clip.left[i])));
        if (channels == 2) put16(bytes, static_cast<std::uint16_t>(toPcm(clip.right[i])));
    }

    const std::string temporary = path + ".partial";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        // Closing before the test flushes the buffer, so a disk that fills at the last moment is
        // still reported and the rename is not reached.
        out.close();
        if (!out) {
            error = temporary + ": cannot write";
            std::remove(temporary.c_str());
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        error = path + ": " + ec.message();
        std::remove(temporary.c_str());
        return false;
    }
    return true;
}

}  // namespace wavsynth
