#pragma once
// What the fuzz targets share: loud oracle failures and a scratch folder in memory.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace sc::fuzz {

// libFuzzer keeps the input that aborted as a crash.
[[noreturn]] inline void fail(const char* what, const char* file, int line) {
    std::fprintf(stderr, "%s:%d: fuzz check failed: %s\n", file, line, what);
    std::abort();
}

inline std::string text(const std::uint8_t* data, std::size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

// A fresh folder on a memory file system (falling back to /tmp), made the current directory and
// removed at exit. The code under test fsyncs what it writes, which on a disk would dominate.
std::string enterScratchFolder();

// Write `contents` to `name` in the current directory.
void writeFile(const std::string& name, const std::string& contents);
std::string readFile(const std::string& name);

// Outputs the game hands to the player's speech or text boxes must be valid UTF-8.
bool isValidUtf8Text(const std::string& s);

}  // namespace sc::fuzz

#define FUZZ_CHECK(cond) ((cond) ? (void)0 : ::sc::fuzz::fail(#cond, __FILE__, __LINE__))
