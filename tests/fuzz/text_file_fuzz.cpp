// "&Open Text File" on a file of any bytes (the first byte picks a read limit, so cut texts are
// tried too): the text box gets valid UTF-8 without NUL bytes, and a UTF-8 file as it is.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "speech/SpeechText.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/TextFile.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// One game for the whole run; removed with its run directory at exit.
std::unique_ptr<sc::fakes::FakeMachine> machine;

std::string withoutNul(std::string s) {
    s.erase(std::remove(s.begin(), s.end(), '\0'), s.end());
    return s;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    machine = sc::fuzz::startGameInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::size_t limit = data[0] < 128 ? data[0] : sc::textFileLimit;
    const std::string bytes = sc::fuzz::text(data + 1, size - 1);
    sc::fuzz::writeFile("chosen.txt", bytes);

    const auto text = sc::readTextFile("chosen.txt", limit);
    FUZZ_CHECK(text.has_value());
    FUZZ_CHECK(sc::isValidUtf8(*text));
    FUZZ_CHECK(text->find('\0') == std::string::npos);
    if (bytes.size() <= limit && sc::isValidUtf8(bytes)) FUZZ_CHECK(*text == withoutNul(bytes));
    if (bytes.size() <= limit) FUZZ_CHECK(*text == sc::decodeTextBytes(bytes));

    sc::Game& g = *machine->game;
    sc::textFileChosen(g, "chosen.txt");
    FUZZ_CHECK(g.speechWindow.spokenText == sc::decodeTextBytes(bytes.substr(0, sc::textFileLimit)));
    return 0;
}
