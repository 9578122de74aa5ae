/*
 * Turns the arguments into one action plus an optional folder, then carries it out.
 * parseCommandLine only records; followCommandLine prints or changes folder, and its result steers
 * the caller: no value means carry on, 0 follows printed help or version, 2 a mistake already
 * reported on stderr, and 1 a folder that could not be entered, with the reason left in `failure`
 * instead of printed.
 */
#include "platform/CommandLine.h"

#include <cstdio>
#include <cstdlib>

#include "platform/DataFolder.h"

#ifndef SPACECOMBAT_VERSION
#define SPACECOMBAT_VERSION "unknown"
#endif

namespace sc {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    const std::string folderOption = "--data-dir=";
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::help;
            return line;  // help wins over anything else on the line
        }
        // Between --version and a mistake the later one decides: "--version --foo" is a mistake,
        // "--foo --version" prints the version.
        if (arg == "--version") {
            line.action = CommandLine::Action::version;
        } else if (arg == "--data-dir") {
            line.inDataFolder = true;
        } else if (arg.rfind(folderOption, 0) == 0 && arg.size() > folderOption.size()) {
            // The prefix is 11 characters, so "--data-dir=/tmp/x" leaves "/tmp/x". A bare
            // "--data-dir=" fails the size test and becomes an unknown option.
            line.inDataFolder = true;
            line.dataFolder = arg.substr(folderOption.size());
        } else if (line.action != CommandLine::Action::mistake) {
            line.action = CommandLine::Action::mistake;
            line.mistake = "unknown option '" + arg + "'";
        }
    }
    return line;
}

std::string usageText() {
    return "Usage: spacecombat [--data-dir[=FOLDER]]\n"
           "A full-screen space-combat game, played from the cockpit.\n"
           "\n"
           "  --data-dir          keep the settings in $XDG_DATA_HOME/spacecombat\n"
           "                      (~/.local/share/spacecombat), made on first start,\n"
           "                      instead of the current folder\n"
           "  --data-dir=FOLDER   keep them in FOLDER, made on first start\n"
           "  --help              print this help and exit\n"
           "  --version           print the version and exit\n"
           "\n"
           "Keys: g gun, s droid, w warp, r refuel, p pause, n new game, q quit;\n"
           "left button torpedo, right button phaser. See spacecombat(6).\n";
}

std::string versionText() { return std::string("spacecombat ") + SPACECOMBAT_VERSION + "\n"; }

std::optional<int> followCommandLine(int argc, const char* const* argv, std::string& failure) {
    const CommandLine line = parseCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::help:
            std::fputs(usageText().c_str(), stdout);
            return 0;
        case CommandLine::Action::version:
            std::fputs(versionText().c_str(), stdout);
            return 0;
        case CommandLine::Action::mistake:
            std::fprintf(stderr, "spacecombat: %s\nTry 'spacecombat --help'.\n", line.mistake.c_str());
            return 2;
        case CommandLine::Action::play:
            break;
    }
    if (!line.inDataFolder) return std::nullopt;
    // An empty dataFolder means plain --data-dir. Either variable may be unset, and
    // playerDataFolder accepts the null that getenv then returns.
    const std::string folder = line.dataFolder.empty()
                                   ? playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                   : line.dataFolder;
    failure = enterFolder(folder);
    if (!failure.empty()) return 1;
    return std::nullopt;
}

}  // namespace sc
