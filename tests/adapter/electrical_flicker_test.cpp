// An electrical fault must not flash the screen: the view dims in slow sags, at most three changes
// of direction a second, never to black, however the game toggles its panel underneath.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "game/MainTick.h"
#include "platform/ElectricalFlicker.h"
#include "state/Cockpit.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

// Turns of a sequence from rising to falling or back, ignoring wobbles smaller than `noise`: what
// a flash is made of.
int reversals(const std::vector<double>& v, double noise = 0.01) {
    int turns = 0, direction = 0;
    double extreme = v.empty() ? 0 : v.front();  // the highest since rising began, or the lowest
    for (double x : v) {
        if (direction >= 0 && x > extreme) {
            if (direction == 0 && x <= extreme + noise) continue;
            extreme = x;
            direction = 1;
        } else if (direction <= 0 && x < extreme) {
            if (direction == 0 && x >= extreme - noise) continue;
            extreme = x;
            direction = -1;
        } else if (direction == 1 && x < extreme - noise) {
            ++turns;
            extreme = x;
            direction = -1;
        } else if (direction == -1 && x > extreme + noise) {
            ++turns;
            extreme = x;
            direction = 1;
        }
    }
    return turns;
}

TEST(ElectricalFlickerTest, theLightsSagOnceASecondToTheDimmestAndMoveSmoothly) {
    constexpr double frame = 1.0 / 60;
    std::vector<double> light;
    for (int i = 0; i < 60 * 10; ++i) light.push_back(sagLight(1000.3 + i * frame));
    EXPECT_NEAR(*std::min_element(light.begin(), light.end()), dimmestLight, 0.02);
    EXPECT_DOUBLE_EQ(*std::max_element(light.begin(), light.end()), 1.0);
    for (std::size_t second = 0; second + 60 <= light.size(); second += 15) {
        const std::vector<double> window(light.begin() + second, light.begin() + second + 60);
        EXPECT_LE(reversals(window), 3) << "in the second from frame " << second;
    }
    EXPECT_GE(reversals(light), 10) << "it does sag, ten seconds long";
    double largestStep = 0;
    for (std::size_t i = 1; i < light.size(); ++i) largestStep = std::max(largestStep, std::fabs(light[i] - light[i - 1]));
    EXPECT_LT(largestStep, 0.15) << "a jump from one frame to the next is a flash";
}

TEST(ElectricalFlickerTest, whatIsBehindThePanelIsDimmedNeverBlackedOut) {
    // While the fault lasts the game's panel, up or down in this tick, does not matter; a game
    // that is over leaves its panel standing, and one left up shows as the dimmest light.
    struct Case {
        bool damaged, over, panelUp;
        double light;  // < 0: the sag of the moment
    };
    const Case cases[] = {
        {true, false, true, -1}, {true, false, false, -1},      {true, true, true, dimmestLight},
        {true, true, false, 1},  {false, false, true, dimmestLight}, {false, false, false, 1},
    };
    Cockpit f;
    for (const Case& c : cases)
        for (double t : {20.0, 20.06, 20.3, 20.8}) {
            f.electricalDamaged = c.damaged;
            f.gameOver = c.over;
            f.blackoutPanel.Visible = c.panelUp;
            const double expected = c.light < 0 ? sagLight(t) : c.light;
            EXPECT_DOUBLE_EQ(lightBehindFlickerPanel(f, t), expected)
                << "damaged " << c.damaged << " over " << c.over << " panel up " << c.panelUp << " at " << t;
            EXPECT_GE(lightBehindFlickerPanel(f, t), dimmestLight);
        }
}

TEST(ElectricalFlickerTest, theGameTogglingItsPanelEveryTickDoesNotReachTheScreen) {
    fakes::FakeMachine machine;
    Game& g = machine.start();
    g.window.electricalDamaged = true;
    g.globals.paused = true;  // the panel flickers on while paused, and nothing else moves
    // Three seconds of 64 ticks, each seen by the frames of a 60 Hz display that fall in it.
    std::vector<double> seen;
    int toggles = 0;
    for (int tick = 0; tick < 64 * 3; ++tick) {
        const bool before = g.window.blackoutPanel.Visible;
        mainTick(g);
        toggles += g.window.blackoutPanel.Visible != before;
        const double from = tick / 64.0, to = (tick + 1) / 64.0;
        for (int f = static_cast<int>(std::ceil(from * 60)); f < to * 60; ++f)
            seen.push_back(lightBehindFlickerPanel(g.window, 50 + f / 60.0));
    }
    EXPECT_EQ(toggles, 64 * 3) << "the game itself flickers its panel every tick";
    EXPECT_LE(reversals(seen), 3 * 3);
    EXPECT_GE(*std::min_element(seen.begin(), seen.end()), dimmestLight);
}

}  // namespace
}  // namespace sc
