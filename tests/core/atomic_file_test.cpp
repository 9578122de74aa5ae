// Settings files are replaced whole or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>

#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "speech/VicIni.h"
#include "speech/WordListEditor.h"
#include "state/FileSystem.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

// Writes past `bytes` fail with EFBIG, as on a full disk (root is not exempt).
struct FileSizeLimit {
    // The limits as they were, kept for the destructor to put back.
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        // By default the signal sent for passing the limit kills the process; ignored, it lets the
        // write return its error to the code being tested.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        // Just the soft limit is lowered. The hard one stays, because a process without privileges
        // could not raise it again afterwards.
        rlimit r{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    // The limit holds for the whole process, so it must be lifted before anything else writes a
    // file.
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

std::size_t filesIn(const std::string& dir) {
    std::size_t n = 0;
    // Counts entries of whatever kind, links and pipes included, but does not look into
    // subfolders.
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST(AtomicFile, aFailedWriteLeavesTheOldFileAndNoLitter) {
    fakes::FakeMachine m;
    m.writeFile("ShipSettings.txt", "old settings\r\n");
    Game& g = m.start();
    {
        // Ten bytes are too few for the settings, so the save fails part of the way through. The
        // block ends before the checks, which lifts the limit again.
        FileSizeLimit limit(10);
        try {
            unloadCockpit(g);
            FAIL() << "a failed save must not pass for a success";
        } catch (const FatalError& e) {
            EXPECT_NE(e.message.find("ShipSettings.txt"), std::string::npos) << e.message;
        }
    }
    EXPECT_EQ(m.readFile("ShipSettings.txt"), "old settings\r\n");
    // The one entry is the old settings file; a temporary file left by the failed save would make
    // two.
    EXPECT_EQ(filesIn(m.runDir), 1u);
}

TEST(AtomicFile, neverWritesThroughASymlinkPlantedAtItsTemporaryName) {
    fakes::FakeMachine m;
    const std::string outside = m.runDir + "-outside";
    std::filesystem::create_directory(outside);
    // Takes the first three temporary names this process would use, numbers 0 to 2. The targets do
    // not exist, so opening one of the links to create a file would make a victim in the outside
    // folder, where the check for emptiness finds it.
    for (int i = 0; i < 3; ++i)
        std::filesystem::create_symlink(outside + "/victim" + std::to_string(i),
                                        m.runDir + "/ShipSettings.txt.tmp" + std::to_string(::getpid()) + "_" + std::to_string(i));
    std::string error;
    ASSERT_TRUE(writeFileAtomically("ShipSettings.txt", "new\r\n", error)) << error;
    EXPECT_EQ(m.readFile("ShipSettings.txt"), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::filesystem::remove_all(outside);
}

TEST(AtomicFile, aSymlinkedFileIsWrittenThroughOnlyWhenItLeadsToThePlayersOwnFile) {
    namespace fs = std::filesystem;
    struct Case {
        const char* what;
        const char* leadsTo;  // "file", "missing", "fifo", "other's file"
        LinkAtName atLink;
        bool throughTheLink;  // else the link is replaced by the file, and what it led to is untouched
    } cases[] = {
        {"the player's own file, as editors do", "file", LinkAtName::writeThrough, true},
        {"a working name of the game's own", "file", LinkAtName::replace, false},
        {"a link that leads nowhere", "missing", LinkAtName::writeThrough, false},
        {"a link to something that is no file", "fifo", LinkAtName::writeThrough, false},
        {"a link to someone else's file", "other's file", LinkAtName::writeThrough, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fakes::FakeMachine m;
        // The link leads into another folder: the new file is made beside its target.
        const std::string elsewhere = m.runDir + "-elsewhere", target = elsewhere + "/settings.txt";
        fs::create_directory(elsewhere);
        const std::string leadsTo = c.leadsTo;
        if (leadsTo == "fifo") {
            // A pipe with no reader blocks whoever opens it for writing, so the save has to look
            // at what the link leads to before opening it.
            ASSERT_EQ(::mkfifo(target.c_str(), 0644), 0);
        } else if (leadsTo != "missing") {
            std::ofstream(target) << "old\r\n";
            // Giving the file to another user works just for root; for others the case is cleaned
            // up and skipped.
            if (leadsTo == "other's file" && ::chown(target.c_str(), 65534, 65534) != 0) {
                fs::remove_all(elsewhere);
                continue;  // only root can give a file away
            }
        }
        fs::create_symlink(target, m.runDir + "/ShipSettings.txt");
        std::string error;
        ASSERT_TRUE(writeFileAtomically("ShipSettings.txt", "new\r\n", error, c.atLink)) << error;
        // Reads through the link if it is still there, so this holds whether the link was kept or
        // replaced; the next check tells the two apart.
        EXPECT_EQ(m.readFile("ShipSettings.txt"), "new\r\n");
        EXPECT_EQ(fs::is_symlink(m.runDir + "/ShipSettings.txt"), c.throughTheLink);
        // The pipe is left out because opening it for reading would wait for a writer.
        if (leadsTo == "file" || leadsTo == "other's file") {
            std::ifstream in(target, std::ios::binary);
            const std::string there((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            EXPECT_EQ(there, c.throughTheLink ? "new\r\n" : "old\r\n");
        }
        EXPECT_EQ(fs::exists(target), leadsTo != "missing") << "a link leading nowhere is not followed";
        EXPECT_EQ(filesIn(m.runDir), 1u);
        // The new file is made beside the link's target, so a forgotten temporary could lie in
        // this folder as well as in the run folder.
        EXPECT_EQ(filesIn(elsewhere), leadsTo == "missing" ? 0u : 1u) << "no temporary file is left anywhere";
        fs::remove_all(elsewhere);
    }
}

TEST(AtomicFile, aSymlinkedSettingsFileStaysALinkAndItsTargetHasTheNewSettings) {
    namespace fs = std::filesystem;
    fakes::FakeMachine m;
    // Outside the run folder, as when a player keeps settings elsewhere and links to them.
    const std::string target = m.runDir + "-dotfiles.txt";
    { std::ofstream(target) << "TRUE\r\nFALSE\r\n"; }  // Music unticked
    fs::create_symlink(target, m.runDir + "/ShipSettings.txt");
    Game& g = m.start();
    ASSERT_FALSE(g.window.menu.music.Checked) << "the settings are read through the link";
    g.window.menu.music.Checked = true;
    unloadCockpit(g);
    EXPECT_TRUE(fs::is_symlink(m.runDir + "/ShipSettings.txt"));
    std::ifstream in(target, std::ios::binary);
    const std::string there((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Skips the first line and compares the six characters after it: the second line holds the
    // Music mark, which was FALSE in the file at the start.
    EXPECT_EQ(there.substr(there.find('\n') + 1, 6), "TRUE\r\n") << "the Music mark as it was at the end";
    // The file began with two lines; 23 show that the whole set of settings went through the link,
    // not just the mark that changed.
    EXPECT_EQ(std::count(there.begin(), there.end(), '\n'), 23);
    fs::remove(target);
}

TEST(AtomicFile, leftoverTemporaryNamesNeverBlockASave) {
    // A sandbox where the game always runs with the same process number, after many kills.
    fakes::FakeMachine m;
    // The same stem that the save below builds from its own process number, so the first 150 names
    // it could try are taken.
    const std::string stem = m.runDir + "/ShipSettings.txt.tmp" + std::to_string(::getpid()) + "_";
    for (int n = 0; n < 150; ++n) std::ofstream(stem + std::to_string(n)) << "left by a killed save";
    std::string error;
    ASSERT_TRUE(writeFileAtomically("ShipSettings.txt", "new\r\n", error)) << error;
    EXPECT_EQ(m.readFile("ShipSettings.txt"), "new\r\n");
    // The 150 leftovers and the saved file: the save steps past the names in use, and its own
    // temporary is gone.
    EXPECT_EQ(filesIn(m.runDir), 151u);
}

TEST(AtomicFile, theTemporaryFilesOfSavesCutShortAreRemovedAtStart) {
    fakes::FakeMachine m;
    // A child that ends at once supplies a process number nobody uses. It has to be waited for,
    // since a dead child that was not collected still counts as existing.
    const pid_t gone = ::fork();
    ASSERT_GE(gone, 0);
    // Leaves without the exit handlers, which belong to the test program in the parent.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    // The parent of this test is certainly alive, so its number stands for another copy of the
    // game that is running.
    const std::string own = std::to_string(::getpid()), dead = std::to_string(gone),
                      running = std::to_string(::getppid());
    struct Case {
        std::string name;
        bool removed;
    } cases[] = {
        {"ShipSettings.txt.tmp" + dead + "_0", true},
        {"ALLTMP.tmp" + dead + "_7", true},
        {"Speech.lst.tmp" + dead + "_0", true},
        {"ShipSettings.txt.tmp" + own + "_3", true},  // a run before this one with the same number
        {"ALLTMP.tmp" + running + "_0", false},        // another copy, saving right now
        {"notes.txt.tmp" + dead + "_0", false},        // not a file of the game's
        {"ShipSettings.txt.tmp" + dead + "_0.bak", false},
        {"ShipSettings.txt.tmp" + dead, false},
        {"ALLTMP", false},
    };
    // Written before the start because that is when the clearing is done.
    for (const Case& c : cases) m.writeFile(c.name, "x");
    m.start();
    // A name is removed when three things agree: it belongs to a file of the game's, it has the
    // full ending of process number and counter, and that process is gone or is this one. The
    // cases kept each break one of them.
    for (const Case& c : cases)
        EXPECT_EQ(::access((m.runDir + "/" + c.name).c_str(), F_OK) != 0, c.removed) << c.name;
}

namespace {

// Kills a child that keeps saving two versions in turn, at random moments; the file on disk must
// always be one of the two versions, whole.
void killWhileSaving(fakes::FakeMachine& m, const std::string& file, const std::function<void(bool)>& save,
                     int rounds) {
    // Both versions are saved undisturbed first, to have the exact bytes to compare with after a
    // kill.
    save(false);
    const std::string first = m.readFile(file);
    save(true);
    const std::string second = m.readFile(file);
    ASSERT_NE(first, second) << file << ": the two versions must differ";
    // A fixed seed repeats the same delays, from 1000 to 20999 microseconds, though the moment a
    // kill lands still depends on how the system schedules the child.
    std::srand(7);
    for (int round = 0; round < rounds; ++round) {
        // The child works on its own copy of memory, so what save changes in the game does not
        // reach the parent; they share just the files.
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        // This loop has no end, so the child cannot run on into the parent's code below; the kill
        // is what stops it.
        if (child == 0)
            for (int i = 0;; ++i) save(i % 2 == 0);
        ::usleep(static_cast<useconds_t>(1000 + std::rand() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        // Read after the child has been waited for, so nothing can be writing any more. A
        // shortened or mixed file would equal neither version.
        const std::string now = m.readFile(file);
        ASSERT_TRUE(now == first || now == second) << file << " round " << round << ": " << now.size() << " bytes";
    }
}

}  // namespace

TEST(AtomicFile, aKillAtAnyMomentLeavesTheOldOrTheNewFileWhole) {
    fakes::FakeMachine m;
    Game& g = m.start();
    // Big enough that one write takes several system calls.
    const std::string bigOld(200000, 'o'), bigNew(300000, 'n');
    killWhileSaving(m, "big.lst", [&](bool v) { std::string e; writeFileAtomically("big.lst", v ? bigNew : bigOld, e); }, 40);
    killWhileSaving(
        m, settingsFileName,
        [&](bool v) {
            // The mark is set inside the callback because the child has to switch versions by
            // itself between saves.
            g.window.menu.music.Checked = v;
            writeSettingsFile(g);
        },
        40);
    killWhileSaving(
        m, "VIC.INI",
        [&](bool v) {
            // The two rates give VIC.INI different contents, which the comparison of versions
            // relies on.
            g.speechWindow.rateSlider.Value = v ? 5 : -5;
            std::string e;
            writeVicIni(g, e);
        },
        40);
    killWhileSaving(
        m, "Speech.lst",
        [&](bool v) {
            g.speechWindow.wordListEditorText =
                v ? "ASAP|AS SOON AS POSSIBLE\r\n" : "ETA|ESTIMATED TIME OF ARRIVAL\r\n";
            saveWordList(g);
        },
        40);
}

TEST(AtomicFile, twoCopiesSavingTheSpeechSettingsTogetherBothSucceedAndTheLastWinsWhole) {
    // Two games in one folder ended together, as a logout ends them: both save VIC.INI through
    // the same intermediate name at the same moment.
    fakes::FakeMachine m;
    Game& g = m.start();
    auto save = [&](int rate) {
        g.speechWindow.rateSlider.Value = rate;
        std::string e;
        // Passes the outcome on, so that a child can report it through its exit status.
        return writeVicIni(g, e);
    };
    // The two whole files that may remain, one for each rate.
    ASSERT_TRUE(save(5));
    const std::string five = m.readFile("VIC.INI");
    ASSERT_TRUE(save(-5));
    const std::string minusFive = m.readFile("VIC.INI");
    for (int round = 0; round < 20; ++round) {
        // The pipe is a starting gate: nothing is written to it, and a read on it returns when the
        // last writing end has been closed.
        int go[2];
        ASSERT_EQ(::pipe(go), 0);
        pid_t copies[2];
        for (int c = 0; c < 2; ++c) {
            copies[c] = ::fork();
            ASSERT_GE(copies[c], 0);
            // The child must close its own writing end first, or its read would wait for itself
            // and not return. The parent closes its end after both forks, which releases the two
            // children together.
            if (copies[c] == 0) {
                ::close(go[1]);
                char byte;
                (void)::read(go[0], &byte, 1);  // both start when the pipe closes
                ::_exit(save(c == 0 ? 5 : -5) ? 0 : 1);
            }
        }
        ::close(go[0]);
        ::close(go[1]);
        for (pid_t copy : copies) {
            int status = 0;
            ::waitpid(copy, &status, 0);
            // A child that lost the race for the shared name must still succeed; being killed by a
            // signal counts as a failure too.
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "round " << round << ": a save failed";
        }
        const std::string now = m.readFile("VIC.INI");
        // Either copy may finish last, so both results are accepted, but not a mixture of the two.
        ASSERT_TRUE(now == five || now == minusFive) << "round " << round << ": " << now;
    }
}
