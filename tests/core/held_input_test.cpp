// Input that arrives while a timer handler waits inside itself runs once that handler returns, so
// the mission clock goes on counting through whatever the player starts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/Commands.h"
#include "game/HeldInput.h"
#include "state/ScoreText.h"
#include "tests/core/battle_fixture.h"

using sc::testing::Battle;

namespace {

void key(Battle& b, double at, char c) {
    b.m.loop.at(at, [&b, c] { sc::dispatchInput(b.g, [&b, c] { sc::onKeyTyped(b.g, c); }); });
}

TEST(HeldInput, ARefuelStartedDuringTheWarpStreaksRunsBesideTheClock) {
    Battle b;
    b.g.window.clockLabel.caption = "10  Shields  50";
    b.g.window.shields = 50;
    const double start = b.m.loop.now;
    key(b, start + 0.5, 'w');
    // The streaks fill about a second and a half of the next clock second, from about start + 1.
    double keyRunAt = 0;
    b.m.loop.at(start + 1.3, [&] {
        EXPECT_TRUE(b.g.timers.anyRunning());  // the clock handler is drawing the streaks
        sc::dispatchInput(b.g, [&] {
            keyRunAt = b.m.loop.now;
            EXPECT_FALSE(b.g.timers.anyRunning());
            sc::onKeyTyped(b.g, 'r');
        });
    });
    b.m.loop.runFor(30);

    EXPECT_GT(keyRunAt, start + 1.3);
    EXPECT_LT(keyRunAt, start + 3);
    EXPECT_FALSE(b.g.window.refuelling);
    EXPECT_EQ(b.g.window.shields, 70);
    // 10, + 30 seconds counted, + 20 for each of the two warps (the player's and the refuel's
    // last), - the one second each warp's streaks hold the clock handler for.
    const long long clock = sc::clockValue(b.g);
    EXPECT_GE(clock, 77);
    EXPECT_LE(clock, 79);
}

TEST(HeldInput, KeysHeldDuringAWaitRunInTheOrderTheyCame) {
    Battle b;
    std::vector<std::string> ran;
    bool released = false;
    b.g.timers.once(b.m.loop.now + 0.1, [&] {
        for (const char* name : {"first", "second", "third"})
            b.m.loop.at(b.m.loop.now + 0.01, [&b, &ran, name] { sc::dispatchInput(b.g, [&ran, name] { ran.push_back(name); }); });
        b.m.loop.runFor(0.5);  // a wait inside the step, as an animation's would be
        released = ran.empty();
    });
    b.m.loop.runFor(1);
    EXPECT_TRUE(released);
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
}

TEST(HeldInput, ANewGameDuringTheWinsClosingWordsCountsAtOnceAndSilencesThem) {
    Battle b;
    b.muteAnnouncer();
    b.g.window.menu.voice.Checked = true;
    b.g.window.menu.announceDamage.Checked = false;
    b.g.window.clockLabel.caption = "238  Shields  100";
    const double start = b.m.loop.now;
    std::vector<std::string> said;
    for (int i = 1; i <= 200; ++i)
        b.m.loop.at(start + 0.1 * i, [&] {
            if (!b.g.speechWindow.pendingPhrase.empty()) said.push_back(b.g.speechWindow.pendingPhrase);
            b.g.speechWindow.pendingPhrase.clear();
        });
    b.m.random.queue.assign(64, 0.5);  // no repairs drawn
    b.m.loop.runFor(2.5);              // the clock reaches 240 and the game is won
    ASSERT_TRUE(b.g.window.gameOver);
    const double newGameAt = start + 4.6;  // after the congratulations, before the score
    key(b, newGameAt, 'n');
    b.m.loop.runFor(10);

    EXPECT_FALSE(b.g.window.gameOver);
    EXPECT_EQ(said, std::vector<std::string>{"Congratulations, you won this conflict."});
    // The new game has counted every clock second since it began (the clock's phase is its own).
    EXPECT_NEAR(static_cast<double>(sc::clockValue(b.g)), b.m.loop.now - newGameAt, 1.0);
}

}  // namespace
