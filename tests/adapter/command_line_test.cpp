// The game's options, and the data folder a desktop start plays in.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "headless/RunDirectory.h"
#include "platform/CommandLine.h"
#include "platform/DataFolder.h"

namespace sc {
namespace {

using Action = CommandLine::Action;

// A table drives parseCommandLine, and two of its rules are easy to break. Help outranks a mistake
// in either order, but a mistake outranks version, so "--version --nope" is a mistake. A folder
// belongs to --data-dir only when joined by '=': in "--data-dir /tmp/sc" the second word is a
// stray, yet inDataFolder is already true by then.
TEST(CommandLine, OptionsAreReadAndMistakesNamed) {
    struct Case {
        std::vector<const char*> args;
        Action action;
        bool inDataFolder;
        std::string folder, mistake;
    } cases[] = {
        {{}, Action::play, false, "", ""},
        {{"--data-dir"}, Action::play, true, "", ""},
        {{"--data-dir=/tmp/sc"}, Action::play, true, "/tmp/sc", ""},
        {{"--help"}, Action::help, false, "", ""},
        {{"-h", "--bogus"}, Action::help, false, "", ""},  // help wins, whatever follows
        {{"--bogus", "--help"}, Action::help, false, "", ""},
        {{"--version"}, Action::version, false, "", ""},
        {{"--version", "--nope"}, Action::mistake, false, "", "unknown option '--nope'"},
        {{"--data-dir="}, Action::mistake, false, "", "unknown option '--data-dir='"},
        {{"--data-dir", "/tmp/sc"}, Action::mistake, true, "", "unknown option '/tmp/sc'"},
        {{"-x", "-y"}, Action::mistake, false, "", "unknown option '-x'"},  // the first one is named
        {{"--record"}, Action::mistake, false, "", "--record needs a file"},
        {{"--replay="}, Action::mistake, false, "", "--replay needs a file"},
        {{"--record", "a", "--replay", "b"},
         Action::mistake,
         false,
         "",
         "--record and --replay cannot be used together"},
    };
    for (const Case& c : cases) {
        // The rows leave out argv[0], so the program's name goes in front; the empty row shows
        // that it must not be taken for an option.
        std::vector<const char*> argv{"spacecombat"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        std::string shown;
        for (const char* a : c.args) shown += std::string(" ") + a;
        SCOPED_TRACE("spacecombat" + shown);
        const CommandLine line = parseCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(line.action, c.action);
        // A help row is held to its action alone, so what the other fields contain beside
        // "--bogus" is left open.
        if (c.action == Action::help) continue;
        EXPECT_EQ(line.inDataFolder, c.inDataFolder);
        EXPECT_EQ(line.dataFolder, c.folder);
        EXPECT_EQ(line.mistake, c.mistake);
    }
}

// Names come back absolute and with ".." folded away: "/tmp/x/../m.script" becomes
// "/tmp/m.script". The value may follow '=' or be the next word, and --data-dir may stand before
// or after it.
TEST(CommandLine, AMissionsFileIsNamedAsGivenAndKeptFromWhereTheGameWasStarted) {
    // The data folder is entered before the file is opened: a relative name must not follow it.
    const std::string here = std::filesystem::current_path().string();
    struct Case {
        std::vector<const char*> args;
        std::string record, replay;
    } cases[] = {
        {{"--record", "m.script"}, here + "/m.script", ""},
        {{"--replay=/tmp/x/../m.script", "--data-dir"}, "", "/tmp/m.script"},
        {{"--data-dir", "--replay", "sub/m.script"}, "", here + "/sub/m.script"},
    };
    for (const Case& c : cases) {
        std::vector<const char*> argv{"spacecombat"};
        argv.insert(argv.end(), c.args.begin(), c.args.end());
        const CommandLine line = parseCommandLine(static_cast<int>(argv.size()), argv.data());
        EXPECT_EQ(line.action, Action::play) << line.mistake;
        EXPECT_EQ(line.recordTo, c.record);
        EXPECT_EQ(line.replayFrom, c.replay);
    }
}

// Both variables are passed in as arguments, so no case has to alter the process's environment. A
// null pointer means unset, and it gives the same folder as an empty or relative value.
TEST(DataFolder, FollowsXdgDataHomeAndFallsBackToTheHomeFolder) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string want;
    } cases[] = {
        {"/data", "/home/pilot", "/data/spacecombat"},
        {nullptr, "/home/pilot", "/home/pilot/.local/share/spacecombat"},
        {"", "/home/pilot", "/home/pilot/.local/share/spacecombat"},
        {"relative/data", "/home/pilot", "/home/pilot/.local/share/spacecombat"},  // to be ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        EXPECT_EQ(playerDataFolder(c.xdg, c.home), c.want);
    }
    // No HOME at all: the account's own home folder, never the current one.
    const std::string fallback = playerDataFolder(nullptr, nullptr);
    // The account's home differs between machines, so only its being absolute can be checked.
    EXPECT_TRUE(std::filesystem::path(fallback).is_absolute()) << fallback;
}

TEST(DataFolder, IsMadeWithItsParentsAndEnteredOrTheReasonIsGiven) {
    namespace fs = std::filesystem;
    // The current folder is shared by the whole process, so a change left behind would reach later
    // tests.
    headless::RunDirectory scratch;  // the current folder, put back afterwards
    const fs::path deep = fs::path(scratch.path()) / "a/b/spacecombat";
    // An empty string means success; anything else is the reason for the failure. Nothing here has
    // made a or b, so this one call must create all three levels.
    EXPECT_EQ(enterFolder(deep.string()), "");
    // Paths compare by their text, so this also needs a scratch path with no symbolic link in it.
    EXPECT_EQ(fs::current_path(), deep);
    EXPECT_EQ(enterFolder(deep.string()), "") << "a folder made on an earlier start is used as it is";

    const fs::path blocker = fs::path(scratch.path()) / "file";
    // The unnamed stream closes at the end of this statement, so the file is on disk before it is
    // used.
    std::ofstream(blocker) << "x";
    const std::string failure = enterFolder((blocker / "spacecombat").string());
    EXPECT_NE(failure.find("cannot use the folder " + (blocker / "spacecombat").string()), std::string::npos)
        << failure;
    EXPECT_EQ(enterFolder(blocker.string()).empty(), false) << "a plain file is no folder";
    EXPECT_EQ(fs::current_path(), deep) << "a failed attempt leaves the current folder alone";
}

TEST(DataFolder, AFolderThatCannotBeUsedIsNamedWithEveryByteAndTheRealReason) {
    namespace fs = std::filesystem;
    headless::RunDirectory scratch;
    const std::string at = scratch.path();
    std::ofstream(at + "/file") << "x";
    // The target comes first and the link second. Nothing creates "gone", so "nowhere" is a link
    // that leads to nothing.
    fs::create_symlink(at + "/gone", at + "/nowhere");
    struct Case {
        std::string folder, reason;
    } cases[] = {
        {at + "/file", "Not a directory"},
        {at + "/nowhere", at + "/nowhere is a symbolic link to " + at + "/gone, which does not exist"},
        {at + "/nowhere/spacecombat", at + "/nowhere is a symbolic link to " + at + "/gone, which does not exist"},
        {at + "/file/caf\xE9", "Not a directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        std::string shown = c.folder;
        // A lone 0xE9 byte is not valid UTF-8, so the message is expected to spell it as the four
        // characters \xE9. Rows without that byte stay as they are.
        if (const auto byte = shown.find('\xE9'); byte != std::string::npos) shown.replace(byte, 1, "\\xE9");
        EXPECT_EQ(enterFolder(c.folder), "cannot use the folder " + shown + " for the game's files: " + c.reason);
    }
}

}  // namespace
}  // namespace sc
