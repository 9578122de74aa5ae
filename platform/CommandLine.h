#pragma once
// The few options the game takes: help, version, the folder it keeps its files in, and recording
// or replaying a mission.
#include <optional>
#include <string>

namespace sc {

struct CommandLine {
    enum class Action { play, help, version, mistake };
    Action action = Action::play;
    // Play in the player's data folder (or in `dataFolder` when one was given) instead of the
    // current folder: what the desktop entry asks for.
    bool inDataFolder = false;
    std::string dataFolder;
    // A mission written to this script as it is played, or a script played back (absolute paths:
    // the data folder is entered before either file is opened).
    std::string recordTo, replayFrom;
    std::string mistake;  // what was wrong with the command line
};

CommandLine parseCommandLine(int argc, const char* const* argv);
std::string usageText();
std::string versionText();

// Prints what --help, --version or a mistake ask for, and moves into the data folder when asked.
// Returns the exit status when the program should end here; `failure` gets the message when the
// data folder cannot be used (the caller tells the player, who may have no terminal).
std::optional<int> followCommandLine(int argc, const char* const* argv, std::string& failure);

}  // namespace sc
