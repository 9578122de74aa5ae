/*
 * Checks readCockpit, which derives what the instruments show from the game's current state. The
 * tests write window fields and sprites directly, take a reading and compare it, so hardly any
 * game logic runs in between. Most readings depend on the present state alone. The mission time
 * can also depend on the previous reading, which is passed as a second argument when the clock
 * label no longer holds a number.
 */
#include "game/CockpitReadings.h"

#include <gtest/gtest.h>

#include "hazards/ShipDamage.h"
#include "state/DamageFlags.h"
#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

// Adds sprite helpers to the shared hazards fixture. They work on the fixture's own game through
// g(), so a test that builds another machine has to hide that machine's sprites itself.
class CockpitReadingsTest : public HazardsTest {
protected:
    // Hides every fighter and rock the start may have shown.
    void clearSky() {
        for (int i = 0; i < fighterCount; ++i) fighterSlot(g().window, i).Visible = false;
        for (int i = 0; i < asteroidCount; ++i) asteroidSlot(g().window, i).Visible = false;
    }
    // Makes the sprite square, so the one width given sets both how near the contact reads and how
    // far down it reaches. Left and top are the corner, not the centre.
    Sprite& place(Sprite& s, float left, float top, float width) {
        s.Left = left, s.Top = top, s.Width = width, s.Height = width;
        s.Visible = true;
        return s;
    }
};

TEST_F(CockpitReadingsTest, EachDamagedSystemLightsItsOwnLampAndOnlyThat) {
    const struct {
        DamagedSystem system;
        Lamp lamp;
    } rows[] = {
        {DamagedSystem::Navigation, Lamp::Navigation}, {DamagedSystem::Torpedo, Lamp::Torpedo},
        {DamagedSystem::Gun, Lamp::Gun},               {DamagedSystem::Phaser, Lamp::Phaser},
        {DamagedSystem::Electrical, Lamp::Electrical}, {DamagedSystem::Computer, Lamp::Computer},
    };
    for (const auto& row : rows) {
        // A restart for each row clears the flag set by the row before; without it the check for
        // an all-green panel would fail from the second row on.
        restart();
        EXPECT_EQ(readCockpit(g()).damaged, (std::array<bool, lampCount>{})) << "a new game has every lamp green";
        *damageFlags(g().window, g().globals).of(row.system) = true;
        const CockpitReadings r = readCockpit(g());
        // Goes through all the lamps, not just the expected one, so a flag wired to two lamps
        // fails as surely as one wired to the wrong lamp.
        for (int lamp = 0; lamp < lampCount; ++lamp)
            EXPECT_EQ(r.damaged[lamp], lamp == static_cast<int>(row.lamp)) << "system " << static_cast<int>(row.system);
    }
}

TEST_F(CockpitReadingsTest, ShieldsAndMissionTimeAreReadWithinTheirGauges) {
    // The clock the frame before, then the clock now: a label with no figure holds the last time.
    const struct {
        // Shields below zero read as 0. The rows pin both edges of the alert bands: 61 is still
        // Normal, 60 and 26 are Caution, and 25 is already Warning.
        int shields, expectedShields;
        Alert alert;
        const char *before, *clock;
        // The fraction left of a 240-second mission: a clock of 60 gives 1 - 60/240 = 0.75, and
        // 251 is held at 0 instead of going negative. With "Shields Down" there is no number to
        // read, so the 180 seen the frame before still gives 0.25. The last row goes the other
        // way: once a number returns, it is used again.
        double timeLeft;
    } rows[] = {
        {100, 100, Alert::Normal, "0", "0", 1.0},
        {85, 85, Alert::Normal, "0", "60", 0.75},
        {61, 61, Alert::Normal, "0", "60", 0.75},
        {60, 60, Alert::Caution, "0", "60", 0.75},
        {40, 40, Alert::Caution, "0", "180", 0.25},
        {26, 26, Alert::Caution, "0", "180", 0.25},
        {25, 25, Alert::Warning, "0", "180", 0.25},
        {0, 0, Alert::Warning, "0", "240", 0.0},
        {-5, 0, Alert::Warning, "0", "251", 0.0},
        {0, 0, Alert::Warning, "180  Shields  5", "Shields Down", 0.25},
        {-5, 0, Alert::Warning, "61  Shields  5", "Shields Down", 1 - 61.0 / 240},
        {100, 100, Alert::Normal, "Shields Down", "0", 1.0},
    };
    for (const auto& row : rows) {
        g().window.shields = static_cast<std::int16_t>(row.shields);
        g().window.clockLabel.caption = row.before;
        // This first reading has no predecessor. It is handed to the second call, which is the
        // only way the time from the earlier label can reach it.
        const CockpitReadings before = readCockpit(g());
        g().window.clockLabel.caption = row.clock;
        const CockpitReadings r = readCockpit(g(), before);
        EXPECT_EQ(r.shields, row.expectedShields);
        EXPECT_EQ(r.shieldAlert, row.alert) << "shields " << row.shields;
        EXPECT_NEAR(r.missionTimeLeft, row.timeLeft, 1e-9) << "clock " << row.before << " then " << row.clock;
    }
}

// Follows a ship through its destruction. With the clock at 120 the time left is 1 - 120/240 =
// 0.5, and that value must survive the label losing its number.
TEST_F(CockpitReadingsTest, TheLastStrikeHoldsTheTimeAndLightsTheHull) {
    Cockpit& f = g().window;
    f.shields = 5;
    f.clockLabel.caption = "120  Shields  5";
    CockpitReadings r = readCockpit(g());
    EXPECT_FALSE(r.hullStruck);
    f.hitFlash.Visible = true;  // the flash of a ram
    // Seven calls leave the strike in progress; the eighth, asserted below, reports the ship
    // destroyed and replaces the clock text.
    for (int tick = 1; tick < 8; ++tick) takeShipHits(g());
    r = readCockpit(g(), r);
    EXPECT_TRUE(r.hullStruck) << "while the strike lands";
    ASSERT_TRUE(takeShipHits(g())) << "the ship is destroyed";
    ASSERT_EQ(f.clockLabel.caption, "Shields Down");
    f.hitFlash.Visible = false;
    // Each reading is fed into the next, so the time has to be carried on from a value that was
    // itself held. The flash is hidden by now, so the hull lamp must stay lit because of the
    // destruction and not the flash.
    for (int frame = 0; frame < 3; ++frame) {
        r = readCockpit(g(), r);
        EXPECT_NEAR(r.missionTimeLeft, 0.5, 1e-9) << "frame " << frame;
        EXPECT_TRUE(r.hullStruck) << "a destroyed ship";
    }
}

// Electrical damage stays set throughout; only the visibility of the blackout panel changes, and
// panelDark must follow that and not the damage flag.
TEST_F(CockpitReadingsTest, TheElectricalFlickerDarkensThePanelOnlyWhileItShows) {
    Cockpit& f = g().window;
    f.electricalDamaged = true;
    f.blackoutPanel.Visible = false;
    EXPECT_FALSE(readCockpit(g()).panelDark);
    f.blackoutPanel.Visible = true;
    EXPECT_TRUE(readCockpit(g()).panelDark);
}

TEST_F(CockpitReadingsTest, ContactsHaveTheBearingAndRangeTheViewShows) {
    Cockpit& f = g().window;
    const float W = g().ScreenW, H = g().ScreenH;
    const struct {
        const char* what;
        float centreX, width;
        // Bearing comes from the sprite's centre, with the edges of the view at 45 degrees: a
        // centre at -3000 is 10680 left of the middle, and atan(10680/7680) is about 54.3. Range
        // falls with width as 1 - 0.9 * width/4000, so 400 gives 0.91 and 4000 gives 0.1.
        double bearing, range;
        bool inView;
    } rows[] = {
        {"dead ahead and far", W / 2, 400, 0, 0.91, true},
        {"at the right edge, half way in", W, 2000, 45, 0.55, true},
        {"at the left edge, about to ram", 0, 4000, -45, 0.1, true},
        {"past the left edge", -3000, 1000, -54.3, 0.775, false},  // 3000 twips past a 15360-wide view
    };
    for (const auto& row : rows) {
        clearSky();
        // The table gives centres while place takes a left edge, hence the half width subtracted.
        place(f.fighters(3), row.centreX - row.width / 2, H / 3, row.width);
        const CockpitReadings r = readCockpit(g());
        // Fatal on purpose: the lines below index contacts[0], which must not be touched when the
        // list is empty.
        ASSERT_EQ(r.contacts.size(), 1u) << row.what;
        EXPECT_EQ(r.contacts[0].kind, ContactKind::Fighter) << row.what;
        EXPECT_NEAR(r.contacts[0].bearing, row.bearing, 0.5) << row.what;
        EXPECT_NEAR(r.contacts[0].range, row.range, 1e-6) << row.what;
        EXPECT_EQ(r.targetsInView, row.inView ? 1 : 0) << row.what;
    }
}

TEST_F(CockpitReadingsTest, TargetsInViewAreOnlyThoseThePanelsLeaveInSight) {
    // Fighters fly behind both panels; a 1920x1080 screen is wider than the classic one.
    for (const float screenW : {15360.0f, 20480.0f}) {
        fakes::FakeMachine wide(1, screenW);
        Game& game = wide.start();
        Cockpit& f = game.window;
        // The strip of windshield between the panels is measured from the sprites themselves, so
        // the rows hold for either screen width.
        const float upper = f.upperPanel.Top + f.upperPanel.Height, lower = f.lowerPanel.Top, W = game.ScreenW;
        const struct {
            const char* what;
            // Each sprite is 1000 high. A top at upper - 1100 ends 100 above the panel's lower
            // edge and is hidden; at upper - 900 it ends 100 below that edge and counts. A top
            // exactly on the lower panel's edge, or a left exactly at W, is already out of sight.
            float left, top;
            bool inView;
        } rows[] = {
            {"mid-windshield", W / 2, 4000, true},
            {"wholly behind the upper panel", W / 2, upper - 1100, false},
            {"its lower edge just below the upper panel", W / 2, upper - 900, true},
            {"wholly behind the lower panel", W / 2, lower, false},
            {"its top just above the lower panel", W / 2, lower - 100, true},
            {"beyond the right edge", W, 4000, false},
            {"half over the right edge", W - 500, 4000, true},
            {"above the screen", W / 2, -5000, false},
        };
        for (const auto& row : rows) {
            for (int i = 0; i < fighterCount; ++i) fighterSlot(f, i).Visible = false;
            for (int i = 0; i < asteroidCount; ++i) asteroidSlot(f, i).Visible = false;
            place(f.fighters(5), row.left, row.top, 1000);
            const CockpitReadings r = readCockpit(game);
            // A hidden target remains a radar contact in every row; only its inView flag and the
            // count of targets change.
            ASSERT_EQ(r.contacts.size(), 1u) << row.what;
            EXPECT_EQ(r.targetsInView, row.inView ? 1 : 0) << row.what << " at screen width " << screenW;
            EXPECT_EQ(r.contacts[0].inView, row.inView) << row.what;
        }
    }
}

TEST_F(CockpitReadingsTest, TheRadarCountsFightersRocksAndTheDeathStarAndFindsTheNearest) {
    Cockpit& f = g().window;
    clearSky();
    EXPECT_EQ(readCockpit(g()).nearest(), nullptr);
    const float W = g().ScreenW, H = g().ScreenH;
    // The Death Star sits in a fighter slot but must be reported as its own kind, so the fighter
    // count below is 2 and not 3.
    place(f.fighters(deathStarSlot), W / 2, H / 3, 1000);
    place(f.fighters(0), W / 4, H / 3, 3000);
    place(f.asteroids(2), W / 2, H / 2, 300);
    place(f.fighters(15), W + 5000, H / 3, 500);  // off the view: on the radar, not a target in view
    const CockpitReadings r = readCockpit(g());
    ASSERT_EQ(r.contacts.size(), 4u);
    int fighters = 0, rocks = 0, stars = 0;
    // Contacts are tallied by kind, so the test does not depend on the order in which they are
    // listed.
    for (const RadarContact& c : r.contacts) {
        fighters += c.kind == ContactKind::Fighter;
        rocks += c.kind == ContactKind::Asteroid;
        stars += c.kind == ContactKind::DeathStar;
    }
    EXPECT_EQ(fighters, 2);
    EXPECT_EQ(rocks, 1);
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(r.targetsInView, 3);
    ASSERT_NE(r.nearest(), nullptr);
    EXPECT_NEAR(r.nearest()->range, 1 - 0.9 * 0.75, 1e-9) << "the 3000-wide fighter is nearest";

    f.menu.fakeFighters.Checked = true;  // the drawn substitutes are what the radar sees then
    // No sprite has been hidden since the four contacts above; switching the menu option alone
    // brings the list down to one.
    EXPECT_EQ(readCockpit(g()).contacts.size(), 1u);
}

// Size stands for nearness, and the lamp needs a larger fake rock than an ordinary one: 1400
// lights it for an ordinary rock, while 1500 does not for a fake. The rock on the right is 2900
// wide, yet its centre lies at W + 450, outside the view, so it stays unlit.
TEST_F(CockpitReadingsTest, TheProximityLampWaitsForARockThatCanStrikeSoon) {
    Cockpit& f = g().window;
    const float W = g().ScreenW, H = g().ScreenH;
    const struct {
        const char* what;
        bool fake;
        float left, width;
        bool lit;
    } rows[] = {
        {"a distant rock", false, W / 3, 600, false},
        {"a rock half a second from striking", false, W / 3, 1400, true},
        {"a near rock off to the right, where it cannot strike", false, W - 1000, 2900, false},
        {"a small fake rock", true, W / 3, 1500, false},
        {"a grown fake rock", true, W / 3, 2100, true},
    };
    for (const auto& row : rows) {
        clearSky();
        f.menu.fakeAsteroids.Checked = row.fake;
        place(asteroidSlot(f, 4), row.left, H / 3, row.width);
        EXPECT_EQ(readCockpit(g()).proximity, row.lit) << row.what;
    }
}

TEST_F(CockpitReadingsTest, WeaponsInUseLoadTheReactorAndWarpFlatOutTheSpeed) {
    Cockpit& f = g().window;
    const CockpitReadings idle = readCockpit(g());
    f.phaserBeam.Visible = true;  // the phaser beam
    f.torpedoes(0).Visible = f.torpedoes(1).Visible = true;
    const CockpitReadings firing = readCockpit(g());
    EXPECT_GT(firing.reactorLoad, idle.reactorLoad + 0.5);
    // The beam and both torpedoes are still showing, so the warp comes on top of their load and
    // the sum has to stop at exactly 1.0.
    f.warpSecondsLeft = 3;
    const CockpitReadings warping = readCockpit(g());
    EXPECT_EQ(warping.reactorLoad, 1.0) << "the load is capped at the bar's end";
    EXPECT_EQ(warping.speed, 1.0);
    EXPECT_LT(idle.speed, 1.0);
    // The warp seconds are still 3 here, so a pause must take precedence over warp for the speed
    // to read 0.
    g().globals.paused = true;
    EXPECT_EQ(readCockpit(g()).speed, 0.0);
}

}  // namespace
}  // namespace sc::testing
