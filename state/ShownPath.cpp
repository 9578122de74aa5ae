/*
 * Walks the name from the front, asking at each position how long a valid character there is, then
 * copies that character whole or escapes a single byte. A backslash already in the name is copied
 * as it is, so the result cannot be reliably turned back into the path.
 */
#include "state/ShownPath.h"

#include <cstdio>

namespace sc {

namespace {

// Length of the valid UTF-8 character at `at`, or 0: no overlong forms, surrogates or code
// points past U+10FFFF.
std::size_t utf8CharacterAt(const std::string& s, std::size_t at) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char lead = byte(at);
    std::size_t length;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        // E0 80 80 would spell U+0000 in three bytes, so the second byte must start at A0 here.
        if (lead == 0xE0) low = 0xA0;
        if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;
    } else {
        return 0;
    }
    if (at + length > s.size()) return 0;
    if (byte(at + 1) < low || byte(at + 1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
    return length;
}

void appendEscaped(std::string& out, unsigned char byte) {
    char escaped[5];
    std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
    out += escaped;
}

}  // namespace

std::string shownPath(const std::string& path) {
    std::string out;
    out.reserve(path.size());
    for (std::size_t at = 0; at < path.size();) {
        const auto byte = static_cast<unsigned char>(path[at]);
        const std::size_t length = utf8CharacterAt(path, at);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            appendEscaped(out, byte);
            // Only one byte is passed, so a broken sequence swallows nothing after it: the bytes
            // E2 41 come out as \xE2 followed by A.
            ++at;
        } else {
            out.append(path, at, length);
            at += length;
        }
    }
    return out;
}

}  // namespace sc
