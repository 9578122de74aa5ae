#pragma once
// Text helpers for the speech window. Texts are UTF-8; "characters" are code points.
#include <cstddef>
#include <string>

namespace sc {

// Upper case for ASCII and the Latin-1 letters (what the game's phrases and typed lists use).
std::string upperCase(const std::string& text);
// Byte length of the first `maxChars` characters of `text` from byte `from` on.
std::size_t utf8PrefixBytes(const std::string& text, std::size_t from, std::size_t maxChars);
bool isValidUtf8(const std::string& bytes);
// UTF-8 when the bytes are valid UTF-8, otherwise Windows-1252; NUL bytes are dropped because
// the text boxes end a text at the first one.
std::string decodeTextBytes(const std::string& bytes);

}  // namespace sc
