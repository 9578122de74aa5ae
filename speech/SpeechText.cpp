/*
 * Byte-level helpers that upper-case text, measure a prefix in whole characters and turn bytes of
 * unknown encoding into UTF-8. Input that passes isValidUtf8 is kept by decodeTextBytes; anything
 * else is read as Windows-1252 and rebuilt through appendUtf8. The functions share no changing
 * state.
 */
#include "speech/SpeechText.h"

namespace sc {

std::string upperCase(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (c >= 'a' && c <= 'z') {
            out[i] = static_cast<char>(c - 32);
        } else if (c == 0xC3 && i + 1 < out.size()) {
            // U+00E0..U+00FE lower-case letters (not U+00F7, the division sign) are 0xC3 0xA0..0xBE.
            unsigned char d = static_cast<unsigned char>(out[i + 1]);
            // Both cases share the lead byte, so only the second moves and the length stays: 0xC3
            // 0xA9 becomes 0xC3 0x89.
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) out[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return out;
}

// Returns a byte count from `from`, not an end index: "aéb" from 0 with maxChars 2 gives 3.
std::size_t utf8PrefixBytes(const std::string& text, std::size_t from, std::size_t maxChars) {
    std::size_t i = from, chars = 0;
    while (i < text.size() && chars < maxChars) {
        ++i;
        // Continuation bytes belong to the character before them.
        while (i < text.size() && (static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) ++i;
        ++chars;
    }
    return i - from;
}

bool isValidUtf8(const std::string& bytes) {
    const auto* s = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    std::size_t i = 0;
    while (i < n) {
        unsigned char c = s[i];
        if (c < 0x80) {
            ++i;
            continue;
        }
        std::size_t len;
        unsigned lowest;
        unsigned cp;
        if ((c & 0xE0) == 0xC0) len = 2, lowest = 0x80, cp = c & 0x1F;
        else if ((c & 0xF0) == 0xE0) len = 3, lowest = 0x800, cp = c & 0x0F;
        else if ((c & 0xF8) == 0xF0) len = 4, lowest = 0x10000, cp = c & 0x07;
        else return false;
        // A sequence cut off by the end is invalid; testing first keeps the loop below inside the
        // buffer.
        if (i + len > n) return false;
        for (std::size_t k = 1; k < len; ++k) {
            if ((s[i + k] & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (s[i + k] & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF fail: 0xC0 0x80 decodes to 0, under
        // the two-byte lowest of 0x80.
        if (cp < lowest || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        i += len;
    }
    return true;
}

namespace {

// Windows-1252 0x80..0x9F; the five undefined codes map to the C1 controls, as Windows does.
const char16_t cp1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                 0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Writes at most three bytes, so `cp` must stay below 0x10000.
void appendUtf8(std::string& out, unsigned cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::string decodeTextBytes(const std::string& bytes) {
    std::string out;
    if (isValidUtf8(bytes)) {
        out.reserve(bytes.size());
        // NUL counts as valid UTF-8, so it is dropped here as well as in the fallback.
        for (char c : bytes)
            if (c != '\0') out += c;
        return out;
    }
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == 0) continue;
        // From 0xA0 up a byte equals its code point; below that the table decides: 0x80 gives
        // U+20AC, written 0xE2 0x82 0xAC.
        appendUtf8(out, c >= 0x80 && c < 0xA0 ? cp1252High[c - 0x80] : c);
    }
    return out;
}

}  // namespace sc
