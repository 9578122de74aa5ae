// The hidden recognition window over the real pocketsphinx: prepared inactive, and quickly.
#include <gtest/gtest.h>

#include <chrono>

#include "speech/RecognitionWindow.h"
#include "speech/adapter/SphinxRecognizer.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

TEST(SphinxRecognizer, ShutdownPreparesRecognitionInactiveWithinAFewHundredMilliseconds) {
    auto engine = makeSphinxRecognizer();
    if (!engine) GTEST_SKIP() << "built without pocketsphinx";
    for (const char* grammar : {"", "<GRAMMAR><RULE NAME=\"fire\" TOPLEVEL=\"ACTIVE\"><P>fire</P></RULE></GRAMMAR>"}) {
        fakes::FakeMachine m;
        // Only a non-empty grammar is written, so an empty entry leaves this machine without a
        // sol.xml from the test.
        if (*grammar) m.writeFile("sol.xml", grammar);
        Game& g = m.start();
        // The window gets a bare pointer; the engine is declared outside the loop, so it outlives
        // each pass's machine and serves them all.
        g.speechWindow.recognitionWindow.engine = engine.get();
        // Making the engine and starting the machine fall outside the timed span; the limit covers
        // preparing and releasing together, afresh for each grammar.
        const auto begin = std::chrono::steady_clock::now();
        ensureRecognitionWindow(g);
        releaseRecognitionWindow(g);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        EXPECT_LT(seconds, 0.3);
        EXPECT_TRUE(m.dialogs.messages.empty()) << "pocketsphinx and its English model are installed";
        // Read after the release, so releasing must leave the list of recognisers filled.
        EXPECT_EQ(g.speechWindow.recognitionWindow.recognizers.front(), "Pocketsphinx en-us");
        EXPECT_FALSE(g.speechWindow.recognitionWindow.grammarLoaded)
            << "a grammar in another engine's format does not load";
        EXPECT_FALSE(g.speechWindow.recognitionWindow.recognitionActive);
    }
}

}  // namespace
}  // namespace sc
