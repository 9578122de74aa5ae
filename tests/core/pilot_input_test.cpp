/*
 * Feeds made-up stick and mouse states to the game's input handlers and checks what changes:
 * weapons fired, asteroids shifted by steering, the stored pointer and the device menu. Buttons
 * act from the mask stored by the poll before, while a tilt of the stick steers in the same poll,
 * so a press needs two polls to show and a tilt one. The stored mask and the latches for held
 * buttons live in the globals and carry over from poll to poll, which is why tables that need a
 * clean state restart the game for each case.
 */
#include "game/PilotInput.h"

#include <gtest/gtest.h>

#include "audio/SoundBank.h"
#include "hazards/MouseCapture.h"
#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

// Tests start with the joystick chosen, attached, at mid-range on both axes and with no button
// down.
class PilotInput : public HazardsTest {
protected:
    PilotInput() { useJoystick(); }
    // Call this once per fresh game, and again after restart(): the menu click swaps the two
    // device marks, so a second call on the same game would turn the mouse back on.
    void useJoystick() {
        useJoystickClicked(g());
        m().joystick.attached = true;
        m().joystick.state = JoystickState{32767, 32767, 0};
    }
    // Sets what the stick reports and runs one poll. Bit 0 of the mask is the torpedo, bit 1 the
    // droid, bit 2 the phaser and bit 3 the gun. The y axis keeps its earlier value.
    void poll(std::uint32_t mask, std::uint32_t x = 32767) {
        m().joystick.state.buttons = mask;
        m().joystick.state.x = x;
        pollJoystick(g());
    }
    // Counts the torpedoes visible now, so it equals the shots fired only as long as none has
    // ended its flight.
    int torpedoes() {
        int n = 0;
        for (const Sprite& t : g().window.torpedoes) n += t.Visible;
        return n;
    }
    long phaserShots() { return plays(sndPhaser); }
    // Adds up all three gun voices, so a shot counts whichever of them sounded.
    long gunShots() { return plays(sndGun1) + plays(sndGun2) + plays(sndGun3); }
};

// Buttons are decoded from the previous read, so each press acts one poll late, once.
TEST_F(PilotInput, AHeldButtonActsOnceAndAgainOnlyAfterARelease) {
    // Poll 2 acts on mask 1 and fires a torpedo. Poll 3 acts on 1 | 4, where the torpedo is still
    // held, so only the phaser fires. Poll 5 acts on 8 alone, which releases the phaser, and so
    // poll 7 can fire it again.
    struct Step {
        std::uint32_t mask;  // what the stick reports to this poll
        int torpedoes;
        long phaser, gun;
    } steps[] = {
        {1, 0, 0, 0},
        {1 | 4, 1, 0, 0},
        {4 | 8, 1, 1, 0},
        {8, 1, 1, 1},
        {1, 1, 1, 1},
        {1 | 4, 2, 1, 1},
        {0, 2, 2, 1},
    };
    int n = 0;
    for (const Step& s : steps) {
        SCOPED_TRACE(::testing::Message() << "poll " << ++n);
        poll(s.mask);
        EXPECT_EQ(torpedoes(), s.torpedoes);
        EXPECT_EQ(phaserShots(), s.phaser);
        EXPECT_EQ(gunShots(), s.gun);
    }
}

TEST_F(PilotInput, ATorpedoPressPlaysAVoiceOfTheTorpedoPool) {
    poll(1);
    poll(1);
    EXPECT_EQ(plays(sndTorpedo1), 1);
}

// A refused weapon ends the poll: later buttons and the steering wait for the next poll.
TEST_F(PilotInput, ADamagedControlRefusesAndEndsThePoll) {
    // Weapons are tried in the order torpedo, phaser, gun. With the phaser damaged, the torpedo
    // has already gone when the poll is refused and the gun has not had its turn. The refused
    // button then counts as held, so the next poll passes it by and the gun fires.
    struct Case {
        const char* phrase;
        bool Globals::*damaged;
        int torpedoes;
        long phaser, gun;     // after the refusing poll
        long phaserNext, gunNext;  // after the next poll, the refused button still held
    } cases[] = {
        {"Torpedo control damaged", &Globals::torpedoDamaged, 0, 0, 0, 1, 1},
        {"Phaser control damaged", &Globals::phaserDamaged, 1, 0, 0, 0, 1},
        {"Gun control damaged", &Globals::gunDamaged, 1, 1, 0, 1, 0},
    };
    for (const Case& c : cases) {
        for (bool announced : {true, false}) {
            SCOPED_TRACE(::testing::Message() << c.phrase << (announced ? "" : " (not announced)"));
            restart();
            useJoystick();
            Cockpit& f = g().window;
            f.menu.announceDamage.Checked = announced;
            g().globals.*c.damaged = true;
            f.asteroids(0).Left = 0;
            poll(1 | 4 | 8, 1000);  // loads the record and steers
            EXPECT_EQ(f.asteroids(0).Left, 6552);
            poll(1 | 4 | 8, 1000);
            EXPECT_EQ(torpedoes(), c.torpedoes);
            EXPECT_EQ(phaserShots(), c.phaser);
            EXPECT_EQ(gunShots(), c.gun);
            // The weapon is refused whether or not damage is announced; the menu mark decides only
            // the phrase.
            EXPECT_EQ(g().speechWindow.pendingPhrase, announced ? c.phrase : "");
            EXPECT_EQ(f.asteroids(0).Left, 6552) << "no steering in a refused poll";
            poll(1 | 4 | 8, 1000);
            EXPECT_EQ(torpedoes(), c.torpedoes);
            EXPECT_EQ(phaserShots(), c.phaserNext);
            EXPECT_EQ(gunShots(), c.gunNext);
            EXPECT_EQ(f.asteroids(0).Left, 2 * 6552);
        }
    }
}

TEST_F(PilotInput, TheDroidButtonSkipsSteeringForOnePoll) {
    Cockpit& f = g().window;
    f.asteroids(0).Left = 0;
    std::vector<float> shifts;
    for (int i = 0; i < 3; ++i) {
        // The first poll stores the press and steers, the second sends the droid and stops there,
        // and in the third the button counts as held, so steering comes back.
        const float before = f.asteroids(0).Left;
        poll(2, 1000);
        shifts.push_back(f.asteroids(0).Left - before);
        if (i == 1) {
            EXPECT_EQ(f.droidCooldown, 20) << "the droid was sent";
            EXPECT_TRUE(f.droidOnMission);
        }
    }
    EXPECT_EQ(shifts, (std::vector<float>{6552, 0, 6552}));
}

TEST_F(PilotInput, TheMaskDecodesIntoSixteenButtons) {
    struct Case {
        std::uint32_t mask;
        std::uint32_t pressed;  // bit i = button i
    } cases[] = {
        {0, 0}, {5, 5}, {0x8000, 0x8000}, {65535, 0xFFFF},
        {65536, 0xFFFF},  // anything above bit 15 reads as every button held
        {65537, 0xFFFF},
    };
    Globals& G = g().globals;
    G.navigationDamaged = true;  // decode only: nothing acts
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mask " << c.mask);
        // The mask goes straight into the stored record, so one poll is enough to decode it. Mask
        // 5 is binary 101: buttons 0 and 2.
        G.joyRecordButtons = c.mask;
        pollJoystick(g());
        for (int i = 0; i < 16; ++i) EXPECT_EQ(G.joyButtons[i], ((c.pressed >> i) & 1) != 0) << "button " << i;
    }
}

// Latches survive skipped polls, so a button held through them acts only after a release.
TEST_F(PilotInput, SkippedPollsReadNothingAndKeepTheLatches) {
    // The three reasons differ in how far the poll gets: damaged navigation still decodes the
    // stored mask, the other two do not. joyX and joyY stay 0 although the stick reports 1000 and
    // 32767, which shows that it was not read.
    struct Case {
        const char* name;
        void (*set)(Game&);
        bool decodes;
    } cases[] = {
        {"blocked after a droid launch", [](Game& g) { g.globals.joystickBlocked = true; }, false},
        {"mouse in use", [](Game& g) { useMouseClicked(g); }, false},
        {"navigation damaged", [](Game& g) { g.globals.navigationDamaged = true; }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        restart();
        useJoystick();
        Globals& G = g().globals;
        G.joyRecordButtons = 1;
        G.torpedoButtonHeld = true;
        c.set(g());
        poll(0, 1000);
        EXPECT_EQ(G.joyX, 0);
        EXPECT_EQ(G.joyY, 0);
        EXPECT_EQ(G.joyButtons[0], c.decodes);
        EXPECT_TRUE(G.torpedoButtonHeld);
        EXPECT_EQ(torpedoes(), 0);
    }
}

TEST_F(PilotInput, WithNoStickAttachedNothingIsReadOrSteered) {
    m().joystick.attached = false;
    g().window.asteroids(0).Left = 5000;
    m().joystick.state = JoystickState{1000, 1000, 1};
    // A press acts one poll late, so a single poll would not prove that the button was ignored.
    for (int i = 0; i < 3; ++i) pollJoystick(g());
    EXPECT_EQ(g().globals.joyX, 0);
    EXPECT_EQ(g().globals.joyY, 0);
    EXPECT_EQ(g().window.asteroids(0).Left, 5000);
    EXPECT_EQ(torpedoes(), 0);
}

TEST_F(PilotInput, InitJoystickCapturesTheRestPositionOnlyWhenAStickAnswers) {
    m().joystick.state = JoystickState{30000, 34000, 0};
    EXPECT_TRUE(initJoystick(g(), 0));
    EXPECT_EQ(g().globals.joyRestX, 30000u);
    EXPECT_EQ(g().globals.joyRestY, 34000u);
    m().joystick.attached = false;
    // Values this far from the first pair would show in the rest position if a missing stick were
    // read.
    m().joystick.state = JoystickState{1, 2, 0};
    EXPECT_FALSE(initJoystick(g(), 0));
    EXPECT_EQ(g().globals.joyRestX, 30000u);
    EXPECT_EQ(g().globals.joystickId, 0);
}

// Whole twips with halves to even; the upper panel adds its Left but not its Top.
TEST_F(PilotInput, AMouseMoveStoresThePointerByElement) {
    Cockpit& f = g().window;
    // Places an element while the table is being built and hands back its address, so all are in
    // position before the first move.
    auto at = [](Sprite& s, float left, float top) -> Sprite* {
        s.Left = left;
        s.Top = top;
        return &s;
    };
    // The rounding comes after the offset is added: 9000 + 100.5 gives 9100, and 2000 + 1.5 gives
    // 2002. The mouse pad and the black panel ignore their own 9000. The last row is held to the
    // 16-bit range.
    struct Case {
        const char* name;
        Sprite* element;
        float x, y;
        int mouseX, mouseY;
    } cases[] = {
        {"window", nullptr, 100.5f, 101.5f, 100, 102},
        {"mouse pad", at(f.mousePadLabel, 9000, 9000), 2.5f, 3.5f, 2, 4},
        {"black panel", at(f.blackoutPanel, 9000, 9000), 10, 20, 10, 20},
        {"upper panel", at(f.upperPanel, -4000, -2000), 5000, 300, 1000, 300},
        {"sight", at(f.gunSight, 6600, 4700), 10, 20, 6610, 4720},
        {"lower panel", at(f.lowerPanel, -4000, 9000), 5000, 100.5f, 1000, 9100},
        {"asteroid", at(f.asteroids(4), 3000, 2000), 0.5f, 1.5f, 3000, 2002},
        {"fighter", at(f.fighters(17), 12000, 6000), 100, 200, 12100, 6200},
        {"far right of a very wide screen", nullptr, 40000, -40000, 32767, -32768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        onMouseMoveOver(g(), c.element, 0, 0, c.x, c.y);
        EXPECT_EQ(f.mouseX, c.mouseX);
        EXPECT_EQ(f.mouseY, c.mouseY);
    }
}

TEST_F(PilotInput, ElementsWithoutAMouseHandlerLeaveThePointerAlone) {
    Cockpit& f = g().window;
    f.mouseX = 123;
    f.mouseY = 456;
    for (Sprite* s : {&f.asteroidWarningLamp, &f.scoreLabel, &f.crosshairUpright, &f.quitButton})
        onMouseMoveOver(g(), s, 0, 0, 7000, 7000);
    EXPECT_EQ(f.mouseX, 123);
    EXPECT_EQ(f.mouseY, 456);
}

// A click swaps the marks instead of choosing its own item, so clicking the mouse item while the
// mouse is in use hands over to the joystick.
TEST_F(PilotInput, EitherDeviceMenuSwapsTheTwoItems) {
    struct Case {
        bool mouseBefore;
        void (*click)(Game&);
        bool mouseAfter;
    } cases[] = {
        {true, useMouseClicked, false},
        {false, useMouseClicked, true},
        {true, useJoystickClicked, false},
        {false, useJoystickClicked, true},
    };
    CockpitMenus& menu = g().window.menu;
    for (const Case& c : cases) {
        menu.useMouse.Checked = c.mouseBefore;
        menu.useJoystick.Checked = !c.mouseBefore;
        c.click(g());
        EXPECT_EQ(menu.useMouse.Checked, c.mouseAfter);
        EXPECT_EQ(menu.useJoystick.Checked, !c.mouseAfter);
    }
}

}  // namespace
}  // namespace sc::testing
