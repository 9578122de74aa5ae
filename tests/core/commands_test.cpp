/*
 * Checks what keys, mouse presses and menu choices do when handed straight to the command
 * handlers. Nearly every case starts a fresh Battle, and no test advances the clock with ticks, so
 * the effects seen are those of the command itself. A gun shot shows as 100 points for a fighter
 * placed under the sight, a torpedo as slot 0 becoming visible, and the phaser as its beam.
 * Quitting arrives as a ProgramEnded exception, after which the game object can still be
 * inspected.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "game/Commands.h"
#include "state/ScoreText.h"
#include "tests/core/battle_fixture.h"

using sc::testing::Battle;

namespace {

TEST(Keys, OnlyLowerCaseLettersAct) {
    struct Case {
        int key;
        bool fires;
    };
    for (const Case& c : {Case{'g', true}, Case{'G', false}, Case{'f', false}}) {
        SCOPED_TRACE(static_cast<char>(c.key));
        Battle b;
        // The gun strikes within the key call, so a target has to be in place before the key is
        // typed; the score then tells a shot from an ignored key.
        b.fighterUnderSight(2);
        sc::onKeyTyped(b.g, c.key);
        EXPECT_EQ(b.score(), c.fires ? "100" : "0");
    }
    // None of the upper-case twins does anything, "Q" included.
    Battle b;
    b.g.window.clockLabel.caption = "50  Shields  100";
    b.g.window.statusLabel.caption = "before";
    // All seven keys go to the same game, so the checks after the loop catch a change made by any
    // of them. Quitting would show as an exception, which is why each call is wrapped.
    for (int key : {'S', 'P', 'G', 'W', 'Q', 'N', 'R'}) EXPECT_NO_THROW(sc::onKeyTyped(b.g, key));
    EXPECT_FALSE(b.g.globals.paused);
    EXPECT_EQ(b.g.window.clockLabel.caption, "50  Shields  100");
    EXPECT_EQ(b.g.window.statusLabel.caption, "before");
    EXPECT_FALSE(b.g.window.droidOnMission);
}

TEST(Keys, ADamagedGunNeitherSoundsNorFires) {
    // The menu option decides only whether the refusal is spoken. The gun stays silent and scores
    // nothing either way.
    for (bool announce : {true, false}) {
        Battle b;
        // With the announcer's timer off, nothing collects the phrase before the test reads it.
        b.muteAnnouncer();
        b.g.window.menu.announceDamage.Checked = announce;
        b.g.globals.gunDamaged = true;
        b.fighterUnderSight(2);
        sc::onKeyTyped(b.g, 'g');
        EXPECT_EQ(b.score(), "0");
        EXPECT_EQ(b.plays(sc::sndGun1), 0);
        EXPECT_EQ(b.g.speechWindow.pendingPhrase, announce ? "Gun control damaged" : "");
    }
}

TEST(Keys, PPausesAndResumes) {
    Battle b;
    sc::onKeyTyped(b.g, 'p');
    EXPECT_TRUE(b.g.globals.paused);
    sc::onKeyTyped(b.g, 'p');
    EXPECT_FALSE(b.g.globals.paused);
}

TEST(Keys, WarpAndRefuelAreRefusedWhenTheyWouldReachTheEndOfTheMission) {
    struct Case {
        int key, clock;
        const char* refusal;  // empty: accepted
    };
    // Each pair sits on either side of a limit. A warp adds 20 to the clock, so from 219 it ends
    // at 239, while from 220 it would reach 240, the end of the mission. Refuelling includes a
    // warp and has to begin earlier still: 199 is accepted and 200 refused.
    const Case cases[] = {
        {'w', 219, ""},
        {'w', 220, "Can not enter warp at this time"},
        {'r', 199, ""},
        {'r', 200, "Can not refuel at this time"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << static_cast<char>(c.key) << " at " << c.clock);
        Battle b;
        b.muteAnnouncer();
        b.g.window.shields = 50;
        // The time is set through the label's text, where the seconds come first and the shields
        // follow, as in "219  Shields  50".
        b.g.window.clockLabel.caption = std::to_string(c.clock) + "  Shields  50";
        b.g.window.statusLabel.caption = "";
        sc::onKeyTyped(b.g, c.key);
        // Tests the first character: an empty string begins with its terminator, which is zero,
        // and so selects the accepted branch.
        if (*c.refusal) {
            EXPECT_EQ(b.g.window.statusLabel.caption, c.refusal);
            EXPECT_EQ(b.g.speechWindow.pendingPhrase, c.refusal);
            EXPECT_EQ(b.g.window.warpSecondsLeft, 0);
            EXPECT_EQ(b.g.window.shields, 50);
        } else {
            EXPECT_EQ(b.g.window.warpSecondsLeft, 4);  // a refuel ends in a warp too
            // A lower bound, because the two commands share this check and a refuel may cost more
            // time than the warp it ends in.
            EXPECT_GE(sc::clockValue(b.g), c.clock + 20);
            EXPECT_EQ(b.g.window.shields, c.key == 'r' ? 70 : 50);
        }
    }
}

TEST(Keys, QEndsTheProgramAfterSavingTheSettings) {
    Battle b;
    EXPECT_THROW(sc::onKeyTyped(b.g, 'q'), sc::ProgramEnded);
    // The flag is read after the exception has been caught, showing that the unloading took place
    // before the program was ended.
    EXPECT_TRUE(b.g.unloaded);
}

// x is in the lower panel's own twips; the painted "Quit" lies strictly between 15500 and 17500.
TEST(MouseButtons, TheQuitAreaOfTheLowerPanelEndsTheProgramElseATorpedoFlies) {
    struct Case {
        float x;
        int button;
        bool useMouse;
        const char* outcome;  // "quit", "torpedo", "phaser", "nothing"
    };
    // 15501 and 17499 quit while 15500 and 17500 do not, so both limits are exclusive and a near
    // miss is an ordinary shot. Inside the area only button 1 quits; 2 and 4 fire the phaser there
    // as elsewhere. With mouse steering off, even a press in the middle of the area is ignored.
    const Case cases[] = {
        {16000, 1, true, "quit"},     {15501, 1, true, "quit"},      {17499, 1, true, "quit"},
        {15500, 1, true, "torpedo"},  {17500, 1, true, "torpedo"},   {16000, 2, true, "phaser"},
        {16000, 4, true, "phaser"},   {16000, 1, false, "nothing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << " button " << c.button << " mouse " << c.useMouse);
        Battle b;
        b.g.window.menu.useMouse.Checked = c.useMouse;
        // The two steering options are set as opposites, so one and only one of them is in force.
        b.g.window.menu.useJoystick.Checked = !c.useMouse;
        const std::string outcome = c.outcome;
        if (outcome == "quit") {
            EXPECT_THROW(sc::onMouseDownOver(b.g, &b.g.window.lowerPanel, c.button, 0, c.x, 100), sc::ProgramEnded);
            // The exception is the whole result for this row; going on would press the button a
            // second time outside the expectation and end the test.
            continue;
        }
        sc::onMouseDownOver(b.g, &b.g.window.lowerPanel, c.button, 0, c.x, 100);
        EXPECT_FALSE(b.g.unloaded);
        EXPECT_EQ(b.g.window.torpedoes(0).Visible, outcome == "torpedo");
        EXPECT_EQ(b.g.window.phaserBeam.Visible, outcome == "phaser");
    }
}

TEST(MouseButtons, EveryViewElementFiresAndOtherElementsDoNot) {
    struct Case {
        const char* name;
        // A function instead of a pointer, because each row builds its own Battle and the
        // element's address exists only from then on. A null result stands for the window itself,
        // which fires like the rest of the view.
        sc::Sprite* (*element)(sc::Cockpit&);
        bool fires;
    };
    const Case cases[] = {
        {"window", [](sc::Cockpit&) -> sc::Sprite* { return nullptr; }, true},
        {"sight", [](sc::Cockpit& f) { return &f.gunSight; }, true},
        {"upper panel", [](sc::Cockpit& f) { return &f.upperPanel; }, true},
        {"flicker panel", [](sc::Cockpit& f) { return &f.blackoutPanel; }, true},
        {"asteroid 9", [](sc::Cockpit& f) { return &f.asteroids(9); }, true},
        {"fighter 19", [](sc::Cockpit& f) { return &f.fighters(19); }, true},
        {"star", [](sc::Cockpit& f) { return &f.stars(3); }, true},
        {"score label", [](sc::Cockpit& f) { return &f.scoreLabel; }, false},
        {"explosion", [](sc::Cockpit& f) { return &f.smallExplosion; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Battle b;
        sc::onMouseDownOver(b.g, c.element(b.g.window), 1, 0, 10, 10);
        EXPECT_EQ(b.g.window.torpedoes(0).Visible, c.fires);
    }
}

TEST(MouseButtons, DamagedControlsRefuseTheViewClicksButNotThePad) {
    Battle b;
    b.muteAnnouncer();
    b.g.globals.torpedoDamaged = true;
    b.g.globals.phaserDamaged = true;
    b.g.globals.gunDamaged = true;
    sc::onMouseDownOver(b.g, nullptr, 1, 0, 10, 10);
    // The damage notice depends on a menu option that this test leaves as the game started with
    // it.
    EXPECT_EQ(b.g.speechWindow.pendingPhrase, "Torpedo control damaged");
    // The torpedo phrase is still waiting in the slot at this point, so the check below also shows
    // that a newer phrase replaces it.
    sc::onMouseDownOver(b.g, nullptr, 2, 0, 10, 10);
    EXPECT_EQ(b.g.speechWindow.pendingPhrase, "Phaser control damaged");
    EXPECT_FALSE(b.g.window.torpedoes(0).Visible);
    EXPECT_FALSE(b.g.window.phaserBeam.Visible);
    // The pad's gun ignores the damage.
    b.fighterUnderSight(1);
    // The same gun damage stops the 'g' key, so the pad must reach the gun by a route that skips
    // that test.
    sc::onMouseDownOver(b.g, &b.g.window.mousePadLabel, 1, 0, 10, 10);
    EXPECT_EQ(b.score(), "100");
}

TEST(MouseButtons, ThePadFiresATorpedoOnTheRightButtonAndTheGunOnTheOthers) {
    struct Case {
        int button;
        bool torpedo, gun;
    };
    // The buttons are the reverse of those over the view, where button 1 launches the torpedo.
    // Both weapons are checked in every row, so a press that fired the two together would fail.
    for (const Case& c : {Case{2, true, false}, Case{1, false, true}, Case{4, false, true}}) {
        SCOPED_TRACE(c.button);
        Battle b;
        b.fighterUnderSight(1);
        sc::onMouseDownOver(b.g, &b.g.window.mousePadLabel, c.button, 0, 10, 10);
        EXPECT_EQ(b.g.window.torpedoes(0).Visible, c.torpedo);
        EXPECT_EQ(b.score(), c.gun ? "100" : "0");
    }
}

TEST(MouseButtons, TheQuitButtonWorksWhateverTheSteering) {
    Battle b;
    // With this setting a press on the lower panel's quit area does nothing, whereas the separate
    // quit button must go on working.
    b.g.window.menu.useMouse.Checked = false;
    b.g.window.menu.useJoystick.Checked = true;
    sc::onMouseDownOver(b.g, &b.g.window.quitButton, 2, 0, 10, 10);  // a right press is no click
    EXPECT_FALSE(b.g.unloaded);
    EXPECT_THROW(sc::onMouseDownOver(b.g, &b.g.window.quitButton, 1, 0, 10, 10), sc::ProgramEnded);
    EXPECT_TRUE(b.g.unloaded);
}

TEST(Menus, ExitNewGameAndFakeFighters) {
    Battle b;
    b.g.window.scoreLabel.caption = "700";
    b.fighter(2, 100, 100);
    // Switching the option also begins a new game: the score drops from 700 to 0 and the fighter
    // put in slot 2 disappears.
    sc::onMenuClicked(b.g, sc::MenuId::fakeFighters);
    EXPECT_TRUE(b.g.window.menu.fakeFighters.Checked);
    EXPECT_EQ(b.score(), "0");
    EXPECT_FALSE(b.g.window.fighters(2).Visible);

    // The score is raised again before each command, since a 0 left over from the last reset would
    // prove nothing.
    b.g.window.scoreLabel.caption = "700";
    sc::onMenuClicked(b.g, sc::MenuId::fakeFighters);
    EXPECT_FALSE(b.g.window.menu.fakeFighters.Checked);
    EXPECT_EQ(b.score(), "0");

    b.g.window.scoreLabel.caption = "700";
    b.g.window.torpedoes(4).Visible = true;
    sc::onMenuClicked(b.g, sc::MenuId::newGame);
    EXPECT_EQ(b.score(), "0");
    EXPECT_FALSE(b.g.window.torpedoes(4).Visible);

    // Comes last because it ends the program; the same Battle serves all the steps above.
    EXPECT_THROW(sc::onMenuClicked(b.g, sc::MenuId::exitGame), sc::ProgramEnded);
    EXPECT_TRUE(b.g.unloaded);
}

TEST(Menus, TogglesAndPause) {
    Battle b;
    sc::CockpitMenus& m = b.g.window.menu;
    struct Case {
        sc::MenuId id;
        sc::MenuItem* item;
    };
    // The pointers refer to the menu of the Battle above, so the table has to be built after it
    // and used while it lives.
    const Case cases[] = {{sc::MenuId::noAsteroids, &m.noAsteroids},
                          {sc::MenuId::fakeAsteroids, &m.fakeAsteroids},
                          {sc::MenuId::noFighters, &m.noFighters},
                          {sc::MenuId::announceAsteroids, &m.announceAsteroids},
                          {sc::MenuId::announceFighters, &m.announceFighters},
                          {sc::MenuId::announceShields, &m.announceShields},
                          {sc::MenuId::announceDamage, &m.announceDamage}};
    for (const Case& c : cases) {
        // Compared with the state just before the click, so the test holds whether an option
        // starts on or off.
        const bool before = c.item->Checked;
        sc::onMenuClicked(b.g, c.id);
        EXPECT_NE(c.item->Checked, before) << c.item->caption;
    }
    sc::onMenuClicked(b.g, sc::MenuId::pause);
    EXPECT_TRUE(b.g.globals.paused);
    sc::onMenuClicked(b.g, sc::MenuId::pause);
    EXPECT_FALSE(b.g.globals.paused);
}

TEST(Menus, HelpShowsNineLinesUnderTheGameTitle) {
    Battle b;
    sc::onMenuClicked(b.g, sc::MenuId::help);
    // Fatal, because the next line takes the first message and there would be none to take if the
    // dialog had not opened.
    ASSERT_EQ(b.m.dialogs.messages.size(), 1u);
    const auto& [text, caption] = b.m.dialogs.messages[0];
    EXPECT_EQ(caption, "Space Combat");
    // Eight line breaks separate nine lines; the text does not end in one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 8);
    // Searching backwards from position 0 can match only at the very start, which makes this a
    // prefix test.
    EXPECT_EQ(text.rfind("To use the mouse instead of a joystick", 0), 0u);
    // Matched to the letter, including the space before the line break after "phaser.", so a
    // change in spacing fails as well.
    EXPECT_NE(text.find("fires the phaser. \nThere are also some keys that have special meanings: \nG....Shoot gun\n"
                        "N....New Game\nQ....Quit\nP....Pause\nS....Send R2D2"),
              std::string::npos);
    const std::string last = "\nW....Warp speed (to get out of trouble) for 4 seconds (lose 20 seconds on clock)";
    // Guards the subtraction below: sizes are unsigned, and a text shorter than the expected
    // ending would wrap round to a huge start position and make substr throw.
    ASSERT_GT(text.size(), last.size());
    EXPECT_EQ(text.substr(text.size() - last.size()), last);
}

}  // namespace
