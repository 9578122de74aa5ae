#include "hazards/ShipDamage.h"

#include <gtest/gtest.h>

#include "tests/core/hazards_fixture.h"

namespace sc::testing {
namespace {

constexpr double shieldsRoll = 0.99;  // damage roll 20: a shields report at most

class ShipDamage : public HazardsTest {
protected:
    ShipDamage() { g().window.hitFlash.Visible = true; }
    // Runs the phase until the flash is resolved (or the ship destroyed); returns the ticks it took.
    int resolveHit(double roll) {
        g().window.hitFlash.Visible = true;
        queueRandom({roll});
        for (int tick = 1; tick <= 20; ++tick) {
            if (takeShipHits(g()) || !g().window.hitFlash.Visible) return tick;
        }
        return -1;
    }
};

TEST_F(ShipDamage, AHitIsResolvedWhenTheFlashHasBeenSeenEightTimes) {
    Cockpit& f = g().window;
    for (int tick = 1; tick <= 7; ++tick) {
        EXPECT_FALSE(takeShipHits(g()));
        if (tick == 4) f.hitFlash.Left += 500;  // a second strike only moves the flash
    }
    EXPECT_TRUE(f.hitFlash.Visible);
    EXPECT_EQ(f.shields, 100);
    queueRandom({shieldsRoll});
    EXPECT_FALSE(takeShipHits(g()));
    EXPECT_EQ(f.shields, 95);
    EXPECT_FALSE(f.hitFlash.Visible);
    EXPECT_EQ(f.shipHitTicks, 0);
    EXPECT_EQ(g().speechWindow.pendingPhrase, "Shields are down too  95 percent");
}

TEST_F(ShipDamage, NothingHappensWithoutTheFlash) {
    g().window.hitFlash.Visible = false;
    g().window.shipHitTicks = 7;
    EXPECT_FALSE(takeShipHits(g()));
    EXPECT_EQ(g().window.shipHitTicks, 7);
    EXPECT_EQ(g().window.shields, 100);
}

// From 100, twenty hits of 5: the last one destroys the ship and leaves the count at 8, so the
// next game resolves its first hit as soon as the flash is seen.
TEST_F(ShipDamage, TheTwentiethHitDestroysTheShip) {
    Cockpit& f = g().window;
    f.menu.announceDamage.Checked = false;  // destruction is spoken under "Voice" alone
    f.electricalDamaged = true;
    f.blackoutPanel.Visible = true;
    f.clockLabel.caption = "61  Shields  5";
    for (int hit = 1; hit <= 19; ++hit) {
        SCOPED_TRACE(::testing::Message() << "hit " << hit);
        ASSERT_EQ(resolveHit(shieldsRoll), 8);
        ASSERT_FALSE(f.gameOver);
    }
    EXPECT_EQ(f.shields, 5);
    f.hitFlash.Visible = true;
    for (int tick = 1; tick <= 7; ++tick) takeShipHits(g());
    queueRandom({0.1});
    EXPECT_TRUE(takeShipHits(g()));
    EXPECT_EQ(m().random.queue.size(), 1u) << "no damage roll when destroyed";
    EXPECT_EQ(f.shields, 0);
    EXPECT_TRUE(f.gameOver);
    EXPECT_EQ(f.clockLabel.caption, "Shields Down");
    EXPECT_EQ(g().speechWindow.pendingPhrase, "This ship has been destroyed.");
    EXPECT_FALSE(f.electricalDamaged);
    EXPECT_FALSE(f.blackoutPanel.Visible);
    EXPECT_TRUE(f.hitFlash.Visible);
    EXPECT_EQ(f.shipHitTicks, 8);

    f.gameOver = false;  // a new game does not touch the count
    f.shields = 100;
    queueRandom({shieldsRoll});
    EXPECT_FALSE(takeShipHits(g()));
    EXPECT_EQ(f.shields, 95);
}

TEST_F(ShipDamage, DestructionIsSilentWithTheVoiceOff) {
    g().window.menu.voice.Checked = false;
    g().window.shields = 5;
    g().window.shipHitTicks = 7;
    EXPECT_TRUE(takeShipHits(g()));
    EXPECT_EQ(g().speechWindow.pendingPhrase, "");
}

// Status texts and spoken texts differ on purpose; both exactly as the players know them.
TEST_F(ShipDamage, EachDamageRollHasItsReportAndItsEffect) {
    struct Case {
        int roll;
        const char* status;  // nullptr: the status line is left as it was
        const char* spoken;
        bool Globals::*globalFlag;
        bool Cockpit::*windowFlag;
    } cases[] = {
        {1, nullptr, "Environmental controls damaged", nullptr, nullptr},
        {2, "Computer Damaged", "Computer damaged", nullptr, &Cockpit::computerDamaged},
        {3, "Navigation controls damaged", "Navigation controls damaged", &Globals::navigationDamaged, nullptr},
        {4, nullptr, "Oxygen levels down 10 percent", nullptr, nullptr},
        {5, nullptr, "Communications damaged", nullptr, nullptr},
        {6, "Torpedo Controls Damaged", "Torpedo controls damaged", &Globals::torpedoDamaged, nullptr},
        {7, "Gun Controls Damaged", "Gun controls damaged", &Globals::gunDamaged, nullptr},
        {8, "Phaser Controls damaged", "Phaser Control damaged", &Globals::phaserDamaged, nullptr},
        {9, "Electrical system damaged", "Electrical system damaged", nullptr, &Cockpit::electricalDamaged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "roll " << c.roll);
        restart();
        Cockpit& f = g().window;
        f.statusLabel.caption = "before";
        ASSERT_EQ(resolveHit(drawFor(c.roll, 20)), 8);
        EXPECT_EQ(f.statusLabel.caption, c.status ? c.status : "before");
        EXPECT_EQ(g().speechWindow.pendingPhrase, c.spoken);
        const Globals& G = g().globals;
        const int damaged = G.navigationDamaged + G.torpedoDamaged + G.gunDamaged + G.phaserDamaged +
                            f.computerDamaged + f.electricalDamaged;
        EXPECT_EQ(damaged, c.globalFlag || c.windowFlag ? 1 : 0);
        if (c.globalFlag) {
            EXPECT_TRUE(G.*c.globalFlag);
        }
        if (c.windowFlag) {
            EXPECT_TRUE(f.*c.windowFlag);
        }
        EXPECT_EQ(f.shields, 95);
    }
}

// The slowed rate is what a second computer hit saves, so the repair cannot bring the old rate back.
TEST_F(ShipDamage, ComputerDamageSlowsTheVoiceAndSavesTheRateItHad) {
    Cockpit& f = g().window;
    g().speechWindow.rateSlider.Value = 2;
    resolveHit(drawFor(2, 20));
    EXPECT_TRUE(f.computerDamaged);
    EXPECT_EQ(f.savedSpeechRate, 2);
    EXPECT_EQ(g().speechWindow.rateSlider.Value, -7);
    EXPECT_EQ(m().speech.currentRate, -7);
    resolveHit(drawFor(2, 20));
    EXPECT_EQ(f.savedSpeechRate, -7);
}

// "Voice" with "Announce Damage" gates rolls 1..9, "Voice" with "Announce Shields" rolls 10..20.
TEST_F(ShipDamage, ReportsAreGatedByTheirMenuItems) {
    struct Case {
        bool voice, damage, shields;
        int roll;
        const char* spoken;
        bool navigationDamaged;
    } cases[] = {
        {true, false, true, 3, "", false},
        {true, false, true, 10, "Shields are down too  95 percent", false},
        {true, true, false, 20, "", false},
        {false, true, true, 3, "", false},
        {false, true, true, 15, "", false},
        {true, true, true, 3, "Navigation controls damaged", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.voice << c.damage << c.shields << " roll " << c.roll);
        restart();
        Cockpit& f = g().window;
        f.menu.voice.Checked = c.voice;
        f.menu.announceDamage.Checked = c.damage;
        f.menu.announceShields.Checked = c.shields;
        ASSERT_EQ(resolveHit(drawFor(c.roll, 20)), 8);
        EXPECT_EQ(g().speechWindow.pendingPhrase, c.spoken);
        EXPECT_EQ(g().globals.navigationDamaged, c.navigationDamaged);
        EXPECT_EQ(f.shields, 95);
    }
}

}  // namespace
}  // namespace sc::testing
