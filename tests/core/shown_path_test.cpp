// Names of files and folders in messages to the player: every byte visible.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "state/FileSystem.h"
#include "state/ShownPath.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

TEST(ShownPath, BytesThatAreNotUtf8OrAreControlsAreWrittenEscaped) {
    struct Case {
        std::string path, shown;
    } cases[] = {
        {"/home/pilot/.local/share/spacecombat", "/home/pilot/.local/share/spacecombat"},
        {"/data/caf\xC3\xA9/\xE2\x9C\x88/\xF0\x9F\x9A\x80", "/data/caf\xC3\xA9/\xE2\x9C\x88/\xF0\x9F\x9A\x80"},
        {"/data/caf\xE9", "/data/caf\\xE9"},                   // Latin-1, as an old archive names it
        {"/a\xFF\xFE/b", "/a\\xFF\\xFE/b"},
        {"/cut\xE2\x9C", "/cut\\xE2\\x9C"},                    // a character cut short at the end
        {"/x\xE2\x9C" "b", "/x\\xE2\\x9Cb"},                   // ... or in the middle
        {"/over\xC0\xAF", "/over\\xC0\\xAF"},                  // an overlong '/'
        {"/sur\xED\xA0\x80", "/sur\\xED\\xA0\\x80"},           // a surrogate
        {"/big\xF4\x90\x80\x80", "/big\\xF4\\x90\\x80\\x80"},  // past U+10FFFF
        {"/two\nlines\t", "/two\\x0Alines\\x09"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(shownPath(c.path), c.shown) << c.shown;
}

TEST(ShownPath, AFailedSaveNamesItsFolderWithEveryByte) {
    fakes::FakeMachine m;
    // A file where the folder should be: the temporary file cannot be made there.
    std::ofstream(m.runDir + "/saves\xE9") << "x";
    std::string error;
    ASSERT_FALSE(writeFileAtomically("saves\xE9/ShipSettings.txt", "new\r\n", error));
    EXPECT_EQ(error, "cannot create a file in saves\\xE9: Not a directory");
}

}  // namespace
}  // namespace sc
