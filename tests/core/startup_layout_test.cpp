// Where start-up puts the cockpit on the classic 1024x768 screen (15360 x 11520 twips).
#include <gtest/gtest.h>

#include "game/Startup.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

TEST(StartupLayout, cockpitLandsWhereTheLayoutSays) {
    fakes::FakeMachine m;
    Game& g = m.start();
    Form1& f = g.window;
    struct Case {
        const char* what;
        float actual, expected;
    } cases[] = {
        {"upper panel left", f.Picture1.Left, (15360 - 23595) / 2.0f},
        {"upper panel top", f.Picture1.Top, -2000},
        {"lower panel left", f.Picture2.Left, f.Picture1.Left},
        {"lower panel top", f.Picture2.Top, 9000},
        {"sight left", f.Image1.Left, 15360 / 2.0f - 2175 / 2.0f},
        {"sight top", f.Image1.Top, 4500},
        {"vertical bar left", f.Picture4.Left, 7680 - 7.5f},
        {"vertical bar top", f.Picture4.Top, 5760 - 1200},
        {"horizontal bar top", f.Picture5.Top, 5760 - 300},
        {"phaser beam top", f.Picture10.Top, 5760 - 300},
        {"phaser beam left", f.Picture10.Left, 7680 - 187.5f},
        {"score left", f.Label1.Left, 15360 - 1900},
        {"score top", f.Label1.Top, 1575},
        {"clock left", f.Label2.Left, 1000},
        {"status left", f.Label5.Left, 7680 - 6495 / 2.0f - 1000},
        {"game over left", f.Label3.Left, 7680 - 6495 / 2.0f},
        {"game over centred on the sight", f.Label3.Top, 5760 - 1695 / 2.0f},
        {"quit button top", f.Command1.Top, 11520 - 1500},
        {"quit button left", f.Command1.Left, 16000},
        {"mouse pad top", f.Label4.Top, 11520 - 400 - 4000},
        {"mouse pad left beyond the edge", f.Label4.Left, 15360 - 400 + 2000},
        {"clock lamp left", f.Shape5.Left, 700},
        {"clock lamp top", f.Shape5.Top, 1700},
        {"warning lamp left", f.Picture16.Left, f.Picture2.Left + 7100},
        {"warning lamp top", f.Picture16.Top, 10000},
        {"window width", f.Width, 15360},
        {"window height", f.Height, 11520},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(c.actual, c.expected) << c.what;
}

TEST(StartupLayout, leavesTheGameRunningWithNothingHostileInView) {
    fakes::FakeMachine m;
    Game& g = m.start();
    Form1& f = g.window;
    EXPECT_FALSE(f.gameOver);
    EXPECT_EQ(f.shields, 100);
    EXPECT_EQ(f.Label1.caption, "");
    for (int i = 0; i < 20; ++i) EXPECT_FALSE(f.Picture6(i).Visible) << i;
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(f.Picture3(i).Visible || f.Shape1(i).Visible) << i;
    for (Sprite* s : {&f.Picture16, &f.Image2, &f.Image3, &f.Image4, &f.Image5(0)}) EXPECT_FALSE(s->Visible) << s->name;
    for (Sprite* s : {&f.Picture1, &f.Picture2, &f.Picture4, &f.Picture5, &f.Shape5, &f.Label4, &f.Command1})
        EXPECT_TRUE(s->Visible) << s->name;
    EXPECT_TRUE(g.speechWindow.loaded);
}

TEST(StartupLayout, laterBroughtToFrontCoverEarlier) {
    fakes::FakeMachine m;
    Game& g = m.start();
    Form1& f = g.window;
    EXPECT_LT(f.Picture7.z, f.Picture2.z);
    EXPECT_LT(f.Picture2.z, f.Picture1.z);
    EXPECT_LT(f.Picture1.z, f.Picture13.z);
    EXPECT_LT(f.Picture13.z, f.Picture16.z);
}

TEST(StartupLayout, starsAreScatteredFromOneDrawPerValue) {
    fakes::FakeMachine m;
    // Four draws per star in order: left, top, width (height copies width).
    for (int i = 0; i < 26; ++i) m.random.queue.insert(m.random.queue.end(), {0.5, 0.25, 0.499});
    Game& g = m.start();
    for (int i = 0; i < 26; ++i) {
        const Sprite& s = g.window.Shape2(i);
        EXPECT_FLOAT_EQ(s.Left, std::floor(0.5 * 15360 - 2000) + 1);
        EXPECT_FLOAT_EQ(s.Top, std::floor(0.25 * 11520 - 2000) + 1);
        EXPECT_FLOAT_EQ(s.Width, 50);
        EXPECT_FLOAT_EQ(s.Height, 50);
    }
    // Stars 26..50 keep their design place.
    EXPECT_FLOAT_EQ(g.window.Shape2(26).Left, 0);
    EXPECT_FLOAT_EQ(g.window.Shape2(50).Top, 0);
}

TEST(StartupLayout, wideScreensKeepThePanelsCentred) {
    fakes::FakeMachine m(1, 11520.0f * 1920 / 1080, 11520);
    Game& g = m.start();
    EXPECT_FLOAT_EQ(g.window.Picture1.Left + g.window.Picture1.Width / 2, g.ScreenW / 2);
    EXPECT_FLOAT_EQ(g.window.Picture4.Left + g.window.Picture4.Width / 2, g.ScreenW / 2);
}
