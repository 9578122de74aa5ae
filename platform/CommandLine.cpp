/*
 * Turns the program's arguments into a CommandLine and then acts on it. Parsing touches nothing
 * outside the process: it records what was asked for, or the first mistake, and leaves printing
 * and changing folder to followCommandLine. That function either prints and gives an exit status,
 * or enters the data folder if one was asked for and lets the game go on. Script paths are made
 * absolute while parsing, so they still name the same files after the folder changes.
 */
#include "platform/CommandLine.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "platform/DataFolder.h"

#ifndef SPACECOMBAT_VERSION
// Used when the build defines no version, so --version still has something to print.
#define SPACECOMBAT_VERSION "unknown"
#endif

namespace sc {

CommandLine parseCommandLine(int argc, const char* const* argv) {
    CommandLine line;
    const std::string folderOption = "--data-dir=";
    auto wrong = [&line](const std::string& what) {
        // Keeps the message of the mistake that already stands, so a later one does not replace
        // it.
        if (line.action == CommandLine::Action::mistake) return;
        line.action = CommandLine::Action::mistake;
        line.mistake = what;
    };
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // --record FILE or --record=FILE, and the same for --replay.
        std::string* script = nullptr;
        std::string option;
        // Matches the bare name or the name followed by "=", so "--recorder" is not taken for
        // "--record" and ends as an unknown option.
        for (auto [name, target] : {std::pair{"--record", &line.recordTo}, std::pair{"--replay", &line.replayFrom}})
            if (arg == name || arg.rfind(std::string(name) + "=", 0) == 0) script = target, option = name;
        if (script) {
            // For "--record=a.txt" the option is 8 characters long, so the file starts at index 9;
            // "--record=" leaves it empty, which is a mistake.
            std::string file = arg.size() > option.size() ? arg.substr(option.size() + 1) : "";
            // The next argument is the file even if it begins with dashes; advancing i keeps the
            // loop from reading it again as an option.
            if (arg.size() == option.size() && i + 1 < argc) file = argv[++i];
            if (file.empty()) wrong(option + " needs a file");
            else *script = std::filesystem::absolute(file).lexically_normal().string();
            continue;
        }
        if (arg == "--help" || arg == "-h") {
            line.action = CommandLine::Action::help;
            return line;  // help wins over anything else on the line
        }
        if (arg == "--version") {
            line.action = CommandLine::Action::version;
        } else if (arg == "--data-dir") {
            line.inDataFolder = true;
        } else if (arg.rfind(folderOption, 0) == 0 && arg.size() > folderOption.size()) {
            // "--data-dir=" with nothing after it fails the length test above and is reported as
            // an unknown option.
            line.inDataFolder = true;
            line.dataFolder = arg.substr(folderOption.size());
        } else {
            wrong("unknown option '" + arg + "'");
        }
    }
    // Checked after the loop, so the order of the two options does not matter.
    if (!line.recordTo.empty() && !line.replayFrom.empty()) wrong("--record and --replay cannot be used together");
    return line;
}

std::string usageText() {
    return "Usage: spacecombat [--data-dir[=FOLDER]] [--record FILE | --replay FILE]\n"
           "A full-screen space-combat game, played from the cockpit.\n"
           "\n"
           "  --record FILE       play as usual and write the mission to FILE as a\n"
           "                      replay script, line by line as it is played\n"
           "  --replay FILE       play a replay script in the window, with pictures\n"
           "                      and sound; q or Escape ends it, p pauses it; the\n"
           "                      player's settings files are neither read nor written\n"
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

// No value means play on; 0 follows help or version, 2 a mistake, 1 an unusable folder. Only the
// folder step writes `failure`.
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
    const std::string folder = line.dataFolder.empty()
                                   ? playerDataFolder(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"))
                                   : line.dataFolder;
    failure = enterFolder(folder);
    if (!failure.empty()) return 1;
    return std::nullopt;
}

}  // namespace sc
