// Where start-up puts the cockpit on the classic 1024x768 screen (15360 x 11520 twips).
#include <gtest/gtest.h>

#include "game/Startup.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

// Most expected values are written as sums, so the rule behind each place stays readable. The
// upper panel is 23595 wide on a 15360 screen, so centring puts its left edge at -4117.5, off the
// screen. The lower panel shares that edge, and the warning lamp hangs on it at -4117.5 + 7100 =
// 2982.5.
TEST(StartupLayout, cockpitLandsWhereTheLayoutSays) {
    fakes::FakeMachine m;
    Game& g = m.start();
    Cockpit& f = g.window;
    // The centre of this screen is 7680 across and 5760 down. Centred items subtract half their
    // own size from it: the sight, 2175 wide, starts at 7680 - 1087.5 = 6592.5.
    struct Case {
        const char* what;
        float actual, expected;
    } cases[] = {
        {"upper panel left", f.upperPanel.Left, (15360 - 23595) / 2.0f},
        {"upper panel top", f.upperPanel.Top, -2000},
        {"lower panel left", f.lowerPanel.Left, f.upperPanel.Left},
        {"lower panel top", f.lowerPanel.Top, 9000},
        {"sight left", f.gunSight.Left, 15360 / 2.0f - 2175 / 2.0f},
        {"sight top", f.gunSight.Top, 4500},
        {"vertical bar left", f.crosshairUpright.Left, 7680 - 7.5f},
        {"vertical bar top", f.crosshairUpright.Top, 5760 - 1200},
        {"horizontal bar top", f.crosshairAcross.Top, 5760 - 300},
        {"phaser beam top", f.phaserBeam.Top, 5760 - 300},
        {"phaser beam left", f.phaserBeam.Left, 7680 - 187.5f},
        {"score left", f.scoreLabel.Left, 15360 - 1900},
        {"score top", f.scoreLabel.Top, 1575},
        {"clock left", f.clockLabel.Left, 1000},
        {"status left", f.statusLabel.Left, 7680 - 6495 / 2.0f - 1000},
        {"game over left", f.gameOverLabel.Left, 7680 - 6495 / 2.0f},
        {"game over centred on the sight", f.gameOverLabel.Top, 5760 - 1695 / 2.0f},
        {"quit button top", f.quitButton.Top, 11520 - 1500},
        {"quit button left", f.quitButton.Left, 16000},
        {"mouse pad top", f.mousePadLabel.Top, 11520 - 400 - 4000},
        {"mouse pad left beyond the edge", f.mousePadLabel.Left, 15360 - 400 + 2000},
        {"clock lamp left", f.heartbeatDot.Left, 700},
        {"clock lamp top", f.heartbeatDot.Top, 1700},
        {"warning lamp left", f.asteroidWarningLamp.Left, f.lowerPanel.Left + 7100},
        {"warning lamp top", f.asteroidWarningLamp.Top, 10000},
        {"window width", f.Width, 15360},
        {"window height", f.Height, 11520},
    };
    // The check does not stop at a failure, so one run names every misplaced item. The comparison
    // allows for float rounding.
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

TEST(StartupLayout, leavesTheGameRunningWithNothingHostileInView) {
    fakes::FakeMachine m;
    Game& g = m.start();
    Cockpit& f = g.window;
    EXPECT_FALSE(f.gameOver);
    EXPECT_EQ(f.shields, 100);
    EXPECT_EQ(f.scoreLabel.caption, "");
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(f.fighters(i).Visible) << i;
    // Real and outline asteroids are separate sprites for the same slot, so both must be hidden
    // whichever mode is chosen later.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(f.asteroids(i).Visible || f.asteroidOutlines(i).Visible) << i;
    for (Sprite* s : {&f.asteroidWarningLamp, &f.unusedWallA, &f.unusedWallB, &f.unusedWallC, &f.unusedWallD(0)})
        EXPECT_FALSE(s->Visible) << s->name;
    // Visible here is only the flag. The quit button starts at 16000 and the mouse pad at 16960,
    // both beyond the 15360 edge, and still count as visible.
    for (Sprite* s : {&f.upperPanel, &f.lowerPanel, &f.crosshairUpright, &f.crosshairAcross, &f.heartbeatDot,
                      &f.mousePadLabel, &f.quitButton})
        EXPECT_TRUE(s->Visible) << s->name;
    EXPECT_TRUE(g.speechWindow.loaded);
}

TEST(StartupLayout, laterBroughtToFrontCoverEarlier) {
    fakes::FakeMachine m;
    Game& g = m.start();
    Cockpit& f = g.window;
    // A larger z lies in front. The four strict comparisons form one chain, so the warning lamp
    // also covers the fire flash and stays in front of the blackout panel.
    EXPECT_LT(f.fighterFireFlash.z, f.lowerPanel.z);
    EXPECT_LT(f.lowerPanel.z, f.upperPanel.z);
    EXPECT_LT(f.upperPanel.z, f.blackoutPanel.z);
    EXPECT_LT(f.blackoutPanel.z, f.asteroidWarningLamp.z);
}

TEST(StartupLayout, starsAreScatteredFromOneDrawPerValue) {
    // The queue has to be filled before start(), because the stars are scattered during start-up.
    fakes::FakeMachine m;
    // Four draws per star in order: left, top, width (height copies width).
    for (int i = 0; i < 26; ++i) m.random.queue.insert(m.random.queue.end(), {0.5, 0.25, 0.499});
    Game& g = m.start();
    for (int i = 0; i < 26; ++i) {
        const Sprite& s = g.window.stars(i);
        // With a draw of 0.5 this is 7680 - 2000 + 1 = 5681. The top, from 0.25, is 2880 - 2000 +
        // 1 = 881.
        EXPECT_FLOAT_EQ(s.Left, std::floor(0.5 * 15360 - 2000) + 1);
        EXPECT_FLOAT_EQ(s.Top, std::floor(0.25 * 11520 - 2000) + 1);
        EXPECT_FLOAT_EQ(s.Width, 50);
        EXPECT_FLOAT_EQ(s.Height, 50);
    }
    // Stars 26..50 keep their design place.
    EXPECT_FLOAT_EQ(g.window.stars(26).Left, 0);
    EXPECT_FLOAT_EQ(g.window.stars(50).Top, 0);
}

TEST(StartupLayout, wideScreensKeepThePanelsCentred) {
    // The width works out at 20480 for the same height of 11520, so both centres must fall on
    // 10240. A layout with fixed 1024x768 places would fail here.
    fakes::FakeMachine m(1, 11520.0f * 1920 / 1080, 11520);
    Game& g = m.start();
    EXPECT_FLOAT_EQ(g.window.upperPanel.Left + g.window.upperPanel.Width / 2, g.ScreenW / 2);
    EXPECT_FLOAT_EQ(g.window.crosshairUpright.Left + g.window.crosshairUpright.Width / 2, g.ScreenW / 2);
}
