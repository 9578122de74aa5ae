// Settings files are replaced whole or not at all.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <fstream>

#include "game/FileSystem.h"
#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "speech/VicIni.h"
#include "speech/WordListEditor.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

// Writes past `bytes` fail with EFBIG, as on a full disk (root is not exempt).
struct FileSizeLimit {
    rlimit old{};
    explicit FileSizeLimit(rlim_t bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &old);
        rlimit r{bytes, old.rlim_max};
        setrlimit(RLIMIT_FSIZE, &r);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &old); }
};

std::size_t filesIn(const std::string& dir) {
    std::size_t n = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++n;
    return n;
}

}  // namespace

TEST(AtomicFile, aFailedWriteLeavesTheOldFileAndNoLitter) {
    fakes::FakeMachine m;
    m.writeFile("ShipSettings.txt", "old settings\r\n");
    Game& g = m.start();
    {
        FileSizeLimit limit(10);
        try {
            Form_Unload(g);
            FAIL() << "a failed save must not pass for a success";
        } catch (const FatalError& e) {
            EXPECT_NE(e.message.find("ShipSettings.txt"), std::string::npos) << e.message;
        }
    }
    EXPECT_EQ(m.readFile("ShipSettings.txt"), "old settings\r\n");
    EXPECT_EQ(filesIn(m.runDir), 1u);
}

TEST(AtomicFile, neverWritesThroughASymlinkPlantedAtItsTemporaryName) {
    fakes::FakeMachine m;
    const std::string outside = m.runDir + "-outside";
    std::filesystem::create_directory(outside);
    for (int i = 0; i < 3; ++i)
        std::filesystem::create_symlink(outside + "/victim" + std::to_string(i),
                                        m.runDir + "/ShipSettings.txt.tmp" + std::to_string(::getpid()) + "_" + std::to_string(i));
    std::string error;
    ASSERT_TRUE(writeFileAtomically("ShipSettings.txt", "new\r\n", error)) << error;
    EXPECT_EQ(m.readFile("ShipSettings.txt"), "new\r\n");
    EXPECT_TRUE(std::filesystem::is_empty(outside));
    std::filesystem::remove_all(outside);
}

TEST(AtomicFile, replacesASymlinkedTargetRatherThanWritingThroughIt) {
    fakes::FakeMachine m;
    const std::string outside = m.runDir + "-elsewhere.txt";
    { std::ofstream(outside) << "keep"; }
    std::filesystem::create_symlink(outside, m.runDir + "/VIC.INI");
    std::string error;
    ASSERT_TRUE(writeFileAtomically("VIC.INI", "A=1\r\n", error)) << error;
    EXPECT_FALSE(std::filesystem::is_symlink(m.runDir + "/VIC.INI"));
    EXPECT_EQ(m.readFile("VIC.INI"), "A=1\r\n");
    std::ifstream in(outside);
    std::string kept;
    in >> kept;
    EXPECT_EQ(kept, "keep");
    std::filesystem::remove(outside);
}

namespace {

// Kills a child that keeps saving two versions in turn, at random moments; the file on disk must
// always be one of the two versions, whole.
void killWhileSaving(fakes::FakeMachine& m, const std::string& file, const std::function<void(bool)>& save,
                     int rounds) {
    save(false);
    const std::string first = m.readFile(file);
    save(true);
    const std::string second = m.readFile(file);
    ASSERT_NE(first, second) << file << ": the two versions must differ";
    std::srand(7);
    for (int round = 0; round < rounds; ++round) {
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0)
            for (int i = 0;; ++i) save(i % 2 == 0);
        ::usleep(static_cast<useconds_t>(1000 + std::rand() % 20000));
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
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
    killWhileSaving(m, settingsFileName, [&](bool v) {
        g.window.menu.Mus.Checked = v;
        writeSettingsFile(g);
    }, 40);
    killWhileSaving(m, "VIC.INI", [&](bool v) {
        g.speechWindow.RateSldr.Value = v ? 5 : -5;
        std::string e;
        writeVicIni(g, e);
    }, 40);
    killWhileSaving(m, "Speech.lst", [&](bool v) {
        g.speechWindow.TalkBox = v ? "ASAP|AS SOON AS POSSIBLE\r\n" : "ETA|ESTIMATED TIME OF ARRIVAL\r\n";
        saveWordList(g);
    }, 40);
}
