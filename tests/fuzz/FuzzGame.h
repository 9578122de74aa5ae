#pragma once
// One started game for a whole fuzz run, working in the scratch folder (removed at exit).
#include <unistd.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "tests/fakes/Fakes.h"
#include "tests/fuzz/FuzzSupport.h"

namespace sc::fuzz {

inline std::unique_ptr<fakes::FakeMachine> startGameInScratchFolder() {
    const std::string scratch = enterScratchFolder();
    auto machine = std::make_unique<fakes::FakeMachine>();
    machine->start();
    // The machine made a run folder of its own; the targets read and write in the scratch one.
    if (::chdir(scratch.c_str()) != 0) std::abort();
    return machine;
}

}  // namespace sc::fuzz
