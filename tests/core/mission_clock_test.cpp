/*
 * Runs single clock seconds through secondTick and reads the outcome from the cockpit: clock text,
 * shields, status line, damage flags and pending phrase. A random value queued before each call
 * settles the repair draw, so a test chooses whether damage heals. The label's caption is itself
 * the clock: tests set the time by writing it, and the next second counts on from there. Warps and
 * the closing words after a win need time to pass, so those tests also run the machine's loop.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/MissionClock.h"
#include "state/ScoreText.h"
#include "tests/core/battle_fixture.h"
#include "weapons/ClockText.h"
#include "weapons/WarpDrive.h"

using sc::testing::Battle;

namespace {

// A clock second with no repair drawn (u = 0.5 gives r = 7).
void clockSecond(Battle& b, double u = 0.5) {
    b.m.random.queue.push_back(u);
    sc::secondTick(b.g);
}

TEST(MissionClock, CountsASecondAndShowsTheShields) {
    struct Case {
        const char* before;
        int shields;
        const char* after;
    };
    // Only the leading number of the old caption matters, with blanks before it skipped, and the
    // shields are written afresh from their field. A minus sign takes the place of the second
    // space, hence "Shields -5" but "Shields  0".
    const Case cases[] = {{"0", 100, "1  Shields  100"},
                          {"25  Shields  100", 100, "26  Shields  100"},
                          {"61  Shields  75", -5, "62  Shields -5"},
                          {"  7", 0, "8  Shields  0"}};
    for (const Case& c : cases) {
        Battle b;
        b.g.window.clockLabel.caption = c.before;
        b.g.window.shields = static_cast<std::int16_t>(c.shields);
        clockSecond(b);
        EXPECT_EQ(b.g.window.clockLabel.caption, c.after);
    }
}

TEST(MissionClock, RestoresTwentyPercentOfWeakShieldsOnReaching60And120) {
    struct Case {
        const char* before;
        int shields;
        bool announceShields;
        const char* label;
        int shieldsAfter;
        bool restored;
    };
    // The bonus needs both the exact second and weak shields: 70 at second 60 becomes 90, while 80
    // is already too strong. The last row starts at 60 and reaches 61, so being at 60 beforehand
    // earns nothing.
    const Case cases[] = {
        {"59", 70, true, "60  Shields  70", 90, true},    // the label still shows the old value
        {"59", 80, true, "60  Shields  80", 80, false},
        {"119", 75, false, "120  Shields  75", 95, true},
        {"60", 70, true, "61  Shields  70", 70, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before);
        Battle b;
        b.muteAnnouncer();
        b.g.window.menu.announceShields.Checked = c.announceShields;
        b.g.window.clockLabel.caption = c.before;
        // Emptied so that the rows without a bonus can tell that no status text was written.
        b.g.window.statusLabel.caption = "";
        b.g.window.shields = static_cast<std::int16_t>(c.shields);
        clockSecond(b);
        EXPECT_EQ(b.g.window.clockLabel.caption, c.label);
        EXPECT_EQ(b.g.window.shields, c.shieldsAfter);
        EXPECT_EQ(b.g.window.statusLabel.caption, c.restored ? "Shields restored by 20 percent" : "");
        EXPECT_EQ(b.g.speechWindow.pendingPhrase,
                  c.restored && c.announceShields ? "Shields have been restored by twenty percent." : "");
        // The next second gives no further bonus, and its label catches up: after "60  Shields
        // 70" it shows 90.
        clockSecond(b);
        EXPECT_EQ(b.g.window.shields, c.shieldsAfter);
        EXPECT_NE(b.g.window.clockLabel.caption.find("Shields  " + std::to_string(c.shieldsAfter)), std::string::npos);
    }
}

TEST(MissionClock, AWarpFrom50To70JumpsOverTheBonus) {
    Battle b;
    // Shields of 70 would earn the bonus at 60, so finding them still at 70 shows that the warp's
    // jump of 20 never landed there.
    b.g.window.clockLabel.caption = "50  Shields  70";
    b.g.window.shields = 70;
    sc::startWarp(b.g);
    EXPECT_EQ(sc::clockValue(b.g), 70);
    b.m.loop.runFor(6);
    EXPECT_EQ(b.g.window.shields, 70);
    // The bound is lower than 76, since the warp's streaks hold up the clock for part of these six
    // seconds.
    EXPECT_GE(sc::clockValue(b.g), 73);
    EXPECT_EQ(b.g.window.warpSecondsLeft, 0);
}

// The ending waits 2 + 4 + 2 seconds inside the clock second, speaking between the waits.
TEST(MissionClock, At240TheGameIsWonWithTheEndingSpokenOnlyWithVoice) {
    for (bool voice : {true, false}) {
        SCOPED_TRACE(voice);
        Battle b;
        b.muteAnnouncer();
        // Otherwise the loop's own timer would add clock seconds during the eight seconds run
        // below, and would clear the fighter and flip the lamp on its own.
        b.g.timers[b.g.secondTimer].Enabled = false;  // this test runs the clock second itself
        b.g.window.menu.voice.Checked = voice;
        b.g.window.menu.announceDamage.Checked = false;  // the ending needs "Voice" only
        b.g.window.scoreLabel.caption = "1234";
        b.g.window.clockLabel.caption = "239  Shields  100";
        const double start = b.m.loop.now;
        std::vector<std::string> heard;
        // The samples fall between the phrases: 1 s is before the first at 2 s, 3 s hears the
        // congratulations, and 7 s hears the score spoken at 6 s. The fourth sample is taken by
        // hand just after 8 s.
        for (double t : {1.0, 3.0, 7.0})
            b.m.loop.at(start + t, [&] { heard.push_back(b.g.speechWindow.pendingPhrase); });
        clockSecond(b);
        // The clock handler does not wait for the closing words: they follow 2, 6 and 8 s later.
        EXPECT_EQ(b.m.loop.now, start);
        b.m.loop.runFor(8.05);
        heard.push_back(b.g.speechWindow.pendingPhrase);

        EXPECT_TRUE(b.g.window.gameOver);
        EXPECT_TRUE(b.g.window.gameOverLabel.Visible);
        EXPECT_EQ(b.g.window.clockLabel.caption, "240  Shields  100");
        const std::vector<std::string> expected =
            voice ? std::vector<std::string>{"", "Congratulations, you won this conflict.", "Your score is 1234.",
                                             "Click, on GAME, and then click, on New, Game, to engage the enemy"}
                  : std::vector<std::string>{"", "", "", ""};
        EXPECT_EQ(heard, expected);

        // Once over, the clock stands still and clears the view every second.
        b.fighter(1, 100, 100);
        const bool lamp = b.g.window.heartbeatDot.Visible;
        clockSecond(b);
        EXPECT_EQ(b.g.window.clockLabel.caption, "240  Shields  100");
        EXPECT_FALSE(b.g.window.fighters(1).Visible);
        EXPECT_NE(b.g.window.heartbeatDot.Visible, lamp);
    }
}

TEST(MissionClock, ARefuelsFinalWarpPastTheEndWinsAtTheNextSecond) {
    Battle b;
    b.g.window.clockLabel.caption = "230  Shields  100";
    // The warp takes the clock from 230 to 250 without ending the game itself. The next clock
    // second must therefore accept any value from 240 up, unlike the shield bonus, which needs its
    // exact second.
    sc::startWarp(b.g);  // as the refuel's last step does
    EXPECT_FALSE(b.g.window.gameOver);
    b.m.loop.runFor(1.5);
    EXPECT_TRUE(b.g.window.gameOver);
    EXPECT_TRUE(b.g.window.gameOverLabel.Visible);
}

TEST(MissionClock, RepairsEveryDamagedSystemOnARollOfTwo) {
    struct Case {
        double u;
        bool repaired;
    };
    // The values bracket the edge of a repair: anything below 0.1 draws 2, and 0.1 itself already
    // draws the next number. This fits ten equal steps starting at 2, in which 0.5 gives 7.
    for (const Case& c : {Case{0.0, true}, Case{0.0999, true}, Case{0.1, false}, Case{0.95, false}}) {
        SCOPED_TRACE(c.u);
        Battle b;
        b.muteAnnouncer();
        // Three systems are damaged but only one value is queued, so a single draw has to repair
        // them all.
        b.g.globals.torpedoDamaged = true;
        b.g.window.electricalDamaged = true;
        b.g.globals.navigationDamaged = true;
        b.g.window.blackoutPanel.Visible = true;
        b.g.window.statusLabel.caption = "";
        clockSecond(b, c.u);
        EXPECT_EQ(b.g.globals.torpedoDamaged, !c.repaired);
        EXPECT_EQ(b.g.window.electricalDamaged, !c.repaired);
        EXPECT_EQ(b.g.globals.navigationDamaged, !c.repaired);
        // Repairing the electrics must also take the panel down: with the damage flag gone the
        // flicker stops, and a panel left up would stay there.
        EXPECT_EQ(b.g.window.blackoutPanel.Visible, !c.repaired);
        // Several repairs in one second: the last in the fixed order has the final word.
        EXPECT_EQ(b.g.window.statusLabel.caption, c.repaired ? "Navigation repaired" : "");
        // Each new phrase replaces the pending one, so only the last repair is left to be spoken.
        EXPECT_EQ(b.g.speechWindow.pendingPhrase, c.repaired ? "Navigation repaired" : "");
    }
}

// Status texts and spoken phrases differ in case on purpose.
TEST(MissionClock, EachRepairReportsItselfAndClearsItsFlag) {
    struct Case {
        // Returns a reference because the flags are spread over globals and window; the same
        // accessor then sets the damage and reads it back after the repair.
        bool& (*flag)(sc::Game&);
        const char* status;
        const char* spoken;
    };
    const Case cases[] = {
        {[](sc::Game& g) -> bool& { return g.globals.torpedoDamaged; }, "Torpedo control repaired",
         "Torpedo control repaired"},
        {[](sc::Game& g) -> bool& { return g.window.computerDamaged; }, "Computer repaired", "Computer repaired"},
        {[](sc::Game& g) -> bool& { return g.window.electricalDamaged; }, "Electrical system repaired",
         "Electrical system repaired"},
        {[](sc::Game& g) -> bool& { return g.globals.gunDamaged; }, "Gun Control repaired", "Gun control repaired"},
        {[](sc::Game& g) -> bool& { return g.globals.phaserDamaged; }, "Phaser Control repaired",
         "Phaser control repaired"},
        {[](sc::Game& g) -> bool& { return g.globals.navigationDamaged; }, "Navigation repaired",
         "Navigation repaired"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        Battle b;
        b.muteAnnouncer();
        b.g.window.statusLabel.caption = "";
        c.flag(b.g) = true;
        clockSecond(b, 0.0);
        EXPECT_FALSE(c.flag(b.g));
        EXPECT_EQ(b.g.window.statusLabel.caption, c.status);
        EXPECT_EQ(b.g.speechWindow.pendingPhrase, c.spoken);
    }
}

TEST(MissionClock, RepairingTheComputerRestoresTheRateAndKeepsTheVoiceNamed) {
    Battle b;
    b.muteAnnouncer();
    sc::SpeechWindowState& tts = b.g.speechWindow;
    tts.voiceChoice.Text = "Fake Voice Two";
    b.g.window.computerDamaged = true;
    // The rate from before the damage waits here while the slider stands at -7. The repair has to
    // bring it back to both the slider and the speech engine, or the two would disagree.
    b.g.window.savedSpeechRate = 3;
    tts.rateSlider.Value = -7;
    clockSecond(b, 0.0);
    EXPECT_FALSE(b.g.window.computerDamaged);
    EXPECT_EQ(tts.rateSlider.Value, 3);
    EXPECT_EQ(b.m.speech.currentRate, 3);
    EXPECT_EQ(tts.voiceChoice.Text, "Fake Voice Two");
    EXPECT_EQ(b.g.window.statusLabel.caption, "Computer repaired");
}

TEST(MissionClock, TheDroidCoolDownBlocksTheJoystickForTwoSeconds) {
    struct Row {
        int cooldown;
        bool blocked;
    };
    // One game runs through all the rows, each a second further on. The count drops before it is
    // tested, so 20 becomes 19 and then 18, both blocked, and 17 frees the joystick.
    const Row rows[] = {{19, true}, {18, true}, {17, false}, {16, false}};
    Battle b;
    b.g.window.droidCooldown = 20;
    for (const Row& r : rows) {
        clockSecond(b);
        EXPECT_EQ(b.g.window.droidCooldown, r.cooldown);
        EXPECT_EQ(b.g.globals.joystickBlocked, r.blocked) << r.cooldown;
    }
}

TEST(MissionClock, StandsStillWhilePausedButTheAsteroidLampStillBlinks) {
    Battle b;
    b.g.globals.paused = true;
    b.g.window.clockLabel.caption = "30  Shields  100";
    b.g.window.droidCooldown = 5;
    b.g.window.warpSecondsLeft = 2;
    b.g.globals.gunDamaged = true;
    const bool lamp = b.g.window.heartbeatDot.Visible;
    // A draw of 0.0 would repair the guns in a running game, so damage that remains shows that the
    // pause stops repairs too.
    clockSecond(b, 0.0);
    EXPECT_EQ(b.g.window.clockLabel.caption, "30  Shields  100");
    EXPECT_EQ(b.g.window.droidCooldown, 5);
    EXPECT_EQ(b.g.window.warpSecondsLeft, 2);
    EXPECT_TRUE(b.g.globals.gunDamaged);
    // The heartbeat stops in a pause, whereas after the end of the game it goes on changing every
    // second.
    EXPECT_EQ(b.g.window.heartbeatDot.Visible, lamp);

    b.g.globals.asteroidWarningBlinks = 3;
    b.g.window.asteroidWarningLamp.Visible = true;
    // Three blinks from a lit lamp give off, on, off. The fourth call finds the count used up and
    // leaves the lamp dark. The lamp has its own tick, apart from secondTick, so the pause does
    // not hold it.
    const bool shown[] = {false, true, false, false};
    for (bool s : shown) {
        sc::warningLampTick(b.g);
        EXPECT_EQ(b.g.window.asteroidWarningLamp.Visible, s);
    }
    EXPECT_EQ(b.g.globals.asteroidWarningBlinks, 0);
}

TEST(MissionClock, StretchesTheFlickerPanelOverTheScreenWhileElectricsAreDamaged) {
    Battle b;
    // The panel is given its place and size by the clock second, so damage that has just begun may
    // wait up to a second for a panel that fills the screen.
    b.g.window.electricalDamaged = true;
    clockSecond(b);
    const sc::Sprite& p = b.g.window.blackoutPanel;
    EXPECT_FLOAT_EQ(p.Left, 0);
    EXPECT_FLOAT_EQ(p.Top, 0);
    EXPECT_FLOAT_EQ(p.Width, 15360);
    EXPECT_FLOAT_EQ(p.Height, 11520);
}

// The clock label re-applies the volume levels on each change while it reads below 4.
TEST(ClockLabel, AChangeBelowFourSecondsAppliesTheVolumeLevels) {
    struct Case {
        const char* from;
        const char* to;
        bool applies;
    };
    // The new text decides, not the old: going from 3 to 4 applies nothing. An unchanged caption
    // is no change at all, and "Shields Down" has no leading number, so it counts as below 4.
    const Case cases[] = {{"2  Shields  100", "3  Shields  100", true},
                          {"3  Shields  100", "4  Shields  100", false},
                          {"3  Shields  100", "3  Shields  100", false},
                          {"100  Shields  5", "Shields Down", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        Battle b;
        b.g.window.clockLabel.caption = c.from;
        auto volumeWrites = [&] {
            return std::count_if(b.m.sound.log.begin(), b.m.sound.log.end(),
                                 [](const std::string& e) { return e.rfind("volume ", 0) == 0; });
        };
        // The log may already hold volume entries from starting the game, so only growth beyond
        // this count is the work of the new caption.
        const auto before = volumeWrites();
        sc::setClockText(b.g, c.to);
        EXPECT_EQ(b.g.window.clockLabel.caption, c.to);
        EXPECT_EQ(volumeWrites() > before, c.applies);
    }
}

}  // namespace
