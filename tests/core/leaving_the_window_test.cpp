/*
 * Drives playerLeftWindow first over a table of game states, then in a running game. The table
 * test leaves twice and reads the pause flag after each call; the running test lets thirty seconds
 * pass and compares clock, shields and score with the values taken just after leaving. Both then
 * type "p" to show that the ordinary pause key ends this pause.
 */
#include <gtest/gtest.h>

#include <functional>

#include "game/Commands.h"
#include "state/ScoreText.h"
#include "tests/core/battle_fixture.h"
#include "tests/fakes/Fakes.h"

using sc::testing::Battle;

namespace {

TEST(LeavingTheWindow, PausesAsPDoesUnlessTheGameIsOverAndNeverResumes) {
    struct Case {
        const char* state;
        std::function<void(sc::Game&)> set;
        bool pausedAfter;
    };
    // Only "over" ends unpaused: a finished game gets no new pause, yet "over and paused" shows
    // that a pause already set is not taken away either.
    const Case cases[] = {
        {"playing", [](sc::Game&) {}, true},
        {"already paused", [](sc::Game& g) { g.globals.paused = true; }, true},
        {"over", [](sc::Game& g) { g.window.gameOver = true; }, false},
        {"over and paused", [](sc::Game& g) { g.window.gameOver = g.globals.paused = true; }, true},
        {"refuelling", [](sc::Game& g) { g.window.refuelling = true; }, true},
        {"warping", [](sc::Game& g) { g.window.warpSecondsLeft = 3; }, true},
        {"levels dialog open", [](sc::Game& g) { g.levelsDialog.Visible = g.globals.paused = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        Battle b;
        c.set(b.g);
        sc::playerLeftWindow(b.g);
        EXPECT_EQ(b.g.globals.paused, c.pausedAfter);
        // Leaving twice (minimised, then the focus lost) is no toggle.
        sc::playerLeftWindow(b.g);
        EXPECT_EQ(b.g.globals.paused, c.pausedAfter);
    }
    // The pause is the one "p" makes: "p" ends it.
    Battle b;
    sc::playerLeftWindow(b.g);
    sc::onKeyTyped(b.g, 'p');
    EXPECT_FALSE(b.g.globals.paused);
}

TEST(LeavingTheWindow, AGameLeftInCombatStandsStillForHalfAMinuteUntilPResumesIt) {
    sc::fakes::FakeMachine m(7);
    sc::Game& g = m.start();
    // Fighters and asteroids are let in so that shields and score could change if anything still
    // ran during the pause.
    g.window.menu.noFighters.Checked = false;
    g.window.menu.noAsteroids.Checked = false;
    m.loop.runFor(5);
    const long long clock = sc::clockValue(g);
    EXPECT_GE(clock, 4);
    sc::playerLeftWindow(g);
    const auto shields = g.window.shields;
    const std::string score = g.window.scoreLabel.caption;
    m.loop.runFor(30);
    EXPECT_EQ(sc::clockValue(g), clock);
    EXPECT_EQ(g.window.shields, shields);
    EXPECT_EQ(g.window.scoreLabel.caption, score);
    EXPECT_TRUE(g.globals.paused);
    sc::onKeyTyped(g, 'p');
    m.loop.runFor(3);
    EXPECT_GE(sc::clockValue(g), clock + 2);
}

}  // namespace
