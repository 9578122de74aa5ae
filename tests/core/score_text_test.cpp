/*
 * Checks that the score is kept as label text: a leading number is read from it and the sum is
 * written back as plain digits.
 */
#include <gtest/gtest.h>

#include "state/ScoreText.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

TEST(ScoreText, readsLabelTextAsANumber) {
    // Leading blanks are skipped and reading stops after the number, so the shields caption gives
    // 61 and a lone minus gives 0.
    struct Case {
        const char* text;
        long long value;
    } cases[] = {{"", 0}, {"abc", 0}, {"  42", 42}, {"-50", -50}, {"61  Shields  75", 61}, {"100x", 100}, {"-", 0}};
    for (const Case& c : cases) EXPECT_EQ(textNumber(c.text), c.value) << c.text;
}

TEST(ScoreText, writesThePlainSum) {
    fakes::FakeMachine m;
    Game& g = m.start();
    struct Case {
        const char* before;
        long long add;
        const char* after;
    } cases[] = {{"-50", 100, "50"}, {"", 100, "100"}, {"junk", -50, "-50"}, {"0", 600, "600"}, {" 100", -150, "-50"}};
    for (const Case& c : cases) {
        g.window.scoreLabel.caption = c.before;
        addToScore(g.window, c.add);
        EXPECT_EQ(g.window.scoreLabel.caption, c.after) << c.before << " + " << c.add;
    }
}
