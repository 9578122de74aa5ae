// ShipSettings.txt as anyone may have left it: read into a fresh game, it must neither crash nor
// leave settings that do not survive being saved and read again.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/SettingsFile.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    sc::fuzz::enterScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string saved;
    {
        sc::fakes::FakeMachine m;
        sc::Game& g = m.start();
        sc::applySettings(g, sc::fuzz::text(data, size));
        saved = sc::formatSettings(g);
    }
    sc::fakes::FakeMachine again;
    sc::Game& g = again.start();
    sc::applySettings(g, saved);
    FUZZ_CHECK(sc::formatSettings(g) == saved);
    return 0;
}
