/*
 * Gives the fuzz targets a scratch folder to work in, removed when the process exits, and helpers
 * that write and read whole files there byte for byte.
 */
#include "tests/fuzz/FuzzSupport.h"

#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "speech/SpeechText.h"

namespace sc::fuzz {

namespace {

std::string scratch;

void removeScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
}

}  // namespace

std::string enterScratchFolder() {
    for (const char* base : {"/dev/shm", "/tmp"}) {
        std::string pattern = std::string(base) + "/spacecombat-fuzz-XXXXXX";
        // mkdtemp replaces the X's inside pattern itself, so pattern then holds the real path. If
        // either call fails the loop tries the next base, and fail ends the process when none is
        // left.
        if (::mkdtemp(pattern.data()) && ::chdir(pattern.c_str()) == 0) {
            scratch = pattern;
            std::atexit(removeScratchFolder);
            return pattern;
        }
    }
    fail("no scratch folder", __FILE__, __LINE__);
}

void writeFile(const std::string& name, const std::string& contents) {
    std::ofstream out(name, std::ios::binary | std::ios::trunc);
    out << contents;
    FUZZ_CHECK(out.good());
}

std::string readFile(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream all;
    all << in.rdbuf();
    return all.str();
}

bool isValidUtf8Text(const std::string& s) { return isValidUtf8(s); }

}  // namespace sc::fuzz
