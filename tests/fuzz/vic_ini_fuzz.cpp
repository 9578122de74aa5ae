// An old VIC.INI of any content is rewritten at shutdown: the new file keeps every old line,
// upper-cased or replaced by a fresh key line, and carries all sixteen keys.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <unistd.h>

#include "speech/SpeechText.h"
#include "speech/VicIni.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// One game for the whole run; removed with its run directory at exit.
std::unique_ptr<sc::fakes::FakeMachine> machine;

std::size_t lineCount(const std::string& s) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\n' || (s[i] == '\r' && (i + 1 == s.size() || s[i + 1] != '\n'))) ++n;
    }
    if (!s.empty() && s.back() != '\n' && s.back() != '\r') ++n;
    return n;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    machine = sc::fuzz::startGameInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    sc::Game& g = *machine->game;
    const std::string old = sc::fuzz::text(data, size);
    sc::fuzz::writeFile(sc::vicIniFileName, old);
    std::string error;
    FUZZ_CHECK(sc::writeVicIni(g, error));
    FUZZ_CHECK(::access(sc::vicIniTempName, F_OK) != 0);
    const std::string written = sc::fuzz::readFile(sc::vicIniFileName);

    const auto fresh = sc::vicIniLines(g);
    std::set<std::string> freshLines;
    for (const auto& l : fresh) freshLines.insert(l.key + l.value);
    std::set<std::string> seen;
    std::size_t lines = 0, pos = 0;
    while (pos < written.size()) {
        const std::size_t end = written.find("\r\n", pos);
        FUZZ_CHECK(end != std::string::npos);  // every line ends with CR LF
        const std::string line = written.substr(pos, end - pos);
        FUZZ_CHECK(line.find('\r') == std::string::npos && line.find('\n') == std::string::npos);
        if (freshLines.count(line)) seen.insert(line);
        ++lines;
        pos = end + 2;
    }
    FUZZ_CHECK(seen.size() == freshLines.size());
    const std::size_t oldLines = lineCount(old);
    FUZZ_CHECK(lines >= oldLines && lines <= oldLines + fresh.size());
    return 0;
}
