// The game without a window at full speed: an input script in, state digests out.
#include <fstream>
#include <iostream>

#include "tools/headless/Replay.h"

int main(int argc, char** argv) {
    std::string error;
    int status;
    const std::string name = argc > 1 ? argv[1] : "standard input";
    if (argc > 1) {
        std::ifstream in(argv[1]);
        if (!in) {
            std::cerr << "spacecombat_headless: cannot read " << argv[1] << "\n";
            return 2;
        }
        status = sc::headless::runScript(in, std::cout, error);
    } else {
        status = sc::headless::runScript(std::cin, std::cout, error);
    }
    if (!error.empty()) std::cerr << "spacecombat_headless: " << name << ": " << error << "\n";
    return status;
}
