// The tick's phase order and its four guards, observed through the phase table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/MainTick.h"
#include "tests/fakes/Fakes.h"

using namespace sc;

namespace {

// The recorders get no argument for a log, so they reach it through this pointer. Each TickRig
// sets it and clears it again, which allows only one rig to be alive at a time.
std::vector<std::string>* calls = nullptr;

// Name is the address of a static array, since a string literal cannot be a template argument.
// Each array therefore yields a function of its own that fits a phase slot.
template <const char* Name>
void record(Game&) {
    calls->push_back(Name);
}
// The slot number is joined to the family letter, so slot 8 of the first family logs "A8".
template <const char* Name>
void recordSlot(Game&, int i) {
    calls->push_back(std::string(Name) + std::to_string(i));
}
// This phase returns a bool, unlike the others. With false the tick goes on to the effects, as the
// hit flash row expects.
bool recordDamage(Game&) {
    calls->push_back("damage");
    return false;
}

constexpr char laser[] = "laser", spawn[] = "spawn", mission[] = "mission", blink[] = "blink", joy[] = "joy",
               asteroids[] = "asteroids", mouse[] = "mouse", torpedoes[] = "torpedoes", phaser[] = "phaser",
               effects[] = "effects", appear[] = "appear", stars[] = "stars", f0[] = "A", f9[] = "B", f12[] = "C";

// A started game whose tick phases only record their names.
struct TickRig {
    fakes::FakeMachine m;
    Game* g = nullptr;
    std::vector<std::string> log;
    TickRig() {
        // The recorders go in after the start and after calls is set, so none can write through a
        // null pointer. The list is positional and must follow the order of the fields in
        // TickPhases.
        g = &m.start();
        calls = &log;
        g->phases = TickPhases{&record<laser>,     &record<spawn>,   &record<mission>,   &record<blink>,
                               &record<joy>,       &record<asteroids>, &record<mouse>,   &record<torpedoes>,
                               &record<phaser>,    &recordDamage,    &record<effects>,   &record<appear>,
                               &record<stars>,     &recordSlot<f0>,  &recordSlot<f9>,    &recordSlot<f12>};
    }
    ~TickRig() { calls = nullptr; }
    // A copy would leave calls pointing at the log of the first rig, and either destructor would
    // clear it for both.
    TickRig(const TickRig&) = delete;
    TickRig& operator=(const TickRig&) = delete;
    // A roll of 2 on the spawn draw calls the fighter spawn.
    void tickWithSpawnRoll(int roll) {
        // Aims at the middle of the wanted step, clear of rounding at its edges: roll 2 of 122
        // queues 1.5 / 122, which scales back to 1.5 and so falls in the second step.
        const double range = g->window.menu.noAsteroids.Checked ? 70 : 122;
        m.random.queue.push_back((roll - 1 + 0.5) / range);
        log.clear();
        mainTick(*g);
    }
    std::string joined() const {
        std::string s;
        for (const auto& c : log) s += (s.empty() ? "" : " ") + c;
        return s;
    }
};

struct TickFixture : ::testing::Test, TickRig {};

}  // namespace

TEST(MainTick, phaseOrderUnderEachGuard) {
    // The guards cut the tick at different depths: a pause still lets the first four phases run, a
    // warp only the laser, and a refuel or a finished game none.
    struct Case {
        const char* situation;
        void (*arrange)(Game&);
        const char* order;
    } cases[] = {
        {"normal play", [](Game&) {},
         "laser spawn mission blink joy asteroids mouse torpedoes phaser effects appear stars"},
        {"joystick mode skips mouse steering", [](Game& g) { g.window.menu.useMouse.Checked = false; },
         "laser spawn mission blink joy asteroids torpedoes phaser effects appear stars"},
        {"no asteroids skips their appearance", [](Game& g) { g.window.menu.noAsteroids.Checked = true; },
         "laser spawn mission blink joy asteroids mouse torpedoes phaser effects stars"},
        {"no tie fighters skips the spawn", [](Game& g) { g.window.menu.noFighters.Checked = true; },
         "laser mission blink joy asteroids mouse torpedoes phaser effects appear stars"},
        {"paused", [](Game& g) { g.globals.paused = true; }, "laser spawn mission blink"},
        {"warping", [](Game& g) { g.window.warpSecondsLeft = 3; }, "laser"},
        {"refuelling", [](Game& g) { g.window.refuelling = true; }, ""},
        {"game over", [](Game& g) { g.window.gameOver = true; }, ""},
        {"hit flash up runs the damage phase", [](Game& g) { g.window.hitFlash.Visible = true; },
         "laser spawn mission blink joy asteroids mouse torpedoes phaser damage effects appear stars"},
    };
    for (const Case& c : cases) {
        TickRig rig;  // a fresh game for each situation
        c.arrange(*rig.g);
        rig.tickWithSpawnRoll(2);
        EXPECT_EQ(rig.joined(), c.order) << c.situation;
    }
}

TEST_F(TickFixture, spawnOnlyOnARollOfTwoFromTheRightRange) {
    for (int roll : {1, 3, 70, 122}) {
        tickWithSpawnRoll(roll);
        EXPECT_EQ(joined().find("spawn"), std::string::npos) << roll;
    }
    tickWithSpawnRoll(2);
    EXPECT_NE(joined().find("spawn"), std::string::npos);
    // Without asteroids the draw covers 1..70, so a fighter comes more often.
    g->window.menu.noAsteroids.Checked = true;
    // The same value in a range of 122 would scale to about 2.6, a roll of 3 and no spawn, so this
    // passes only if the range really shrank.
    m.random.queue.push_back(1.5 / 70);
    log.clear();
    mainTick(*g);
    EXPECT_NE(joined().find("spawn"), std::string::npos);
}

TEST_F(TickFixture, fightersMoveByFamilyAndOnlyWhenVisible) {
    // The slots sit at the edges of the families: 0 and 8, 9 and 11, 12 and 19.
    for (int i : {0, 8, 9, 11, 12, 19}) g->window.fighters(i).Visible = true;
    g->window.fighterOutlines(5).Visible = true;  // a fake body only counts with "Fake Tie Fighter"
    tickWithSpawnRoll(1);
    EXPECT_NE(joined().find("stars A0 A8 B9 B11 C12 C19"), std::string::npos) << joined();
    g->window.menu.fakeFighters.Checked = true;
    tickWithSpawnRoll(1);
    // A5 directly after "stars" also shows that slot 0, whose ordinary body is still visible, no
    // longer moves once the fake bodies count.
    EXPECT_NE(joined().find("stars A5"), std::string::npos) << joined();
}

TEST_F(TickFixture, electricalDamageFlickersEvenWhileRefuellingButNotAfterTheGame) {
    g->window.electricalDamaged = true;
    g->window.refuelling = true;
    g->window.blackoutPanel.Visible = true;
    tickWithSpawnRoll(1);
    // Each tick flips the panel, so it goes dark and then comes back; after the game has ended it
    // keeps its last state.
    EXPECT_FALSE(g->window.blackoutPanel.Visible);
    tickWithSpawnRoll(1);
    EXPECT_TRUE(g->window.blackoutPanel.Visible);
    g->window.gameOver = true;
    tickWithSpawnRoll(1);
    EXPECT_TRUE(g->window.blackoutPanel.Visible);
}

TEST_F(TickFixture, fighterShotsLastOneTick) {
    for (int i = 8; i <= 30; ++i) g->window.beamLines(i).Visible = true;
    g->globals.paused = true;  // cleared before the pause guard
    tickWithSpawnRoll(1);
    EXPECT_TRUE(g->window.beamLines(8).Visible);
    EXPECT_TRUE(g->window.beamLines(9).Visible);  // the droid laser is not a fighter shot
    for (int i = 10; i <= 30; ++i) EXPECT_FALSE(g->window.beamLines(i).Visible) << i;
}

TEST_F(TickFixture, aFailingPhaseDoesNotStopTheTick) {
    // Slot 99 does not exist, so the access fails inside the phase. "asteroids" is missing because
    // its recorder was replaced, and "spawn" because the roll is 1.
    g->phases.moveAsteroids = [](Game& gg) { gg.window.fighters(99).Visible = true; };
    tickWithSpawnRoll(1);
    EXPECT_EQ(joined(), "laser mission blink joy mouse torpedoes phaser effects appear stars");
}

TEST_F(TickFixture, theTickRunsSixtyFourTimesASecond) {
    int ticks = 0;
    g->phases.driftStars = [](Game&) { calls->push_back("t"); };
    log.clear();
    m.loop.runFor(1.0);
    // The other phases go on logging their names, so only the "t" entries count as ticks.
    for (const auto& c : log) ticks += c == "t";
    EXPECT_NEAR(ticks, 64, 1);
}
