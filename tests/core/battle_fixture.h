#pragma once
// A started game whose enemies stand still: only the weapons, the clock and the commands act, so
// every change a test sees comes from them.
#include <gtest/gtest.h>

#include <string>

#include "audio/SoundBank.h"
#include "game/MainTick.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"

namespace sc::testing {

struct Battle {
    explicit Battle(float screenW = 15360, float screenH = 11520) : m(1, screenW, screenH), g(m.start()) {
        TickPhases& p = g.phases;
        p.spawnFighter = [](Game&) {};
        p.pollJoystick = [](Game&) {};
        p.moveAsteroids = [](Game&) {};
        p.steerByMouse = [](Game&) {};
        p.takeShipHits = [](Game&) { return false; };
        p.expireEffects = [](Game&) {};
        p.bringInAsteroids = [](Game&) {};
        p.driftStars = [](Game&) {};
        p.moveLeftFighter = [](Game&, int) {};
        p.moveCentreFighter = [](Game&, int) {};
        p.moveRightFighter = [](Game&, int) {};
        // Every slot gets a buffer, so the sound log shows what each routine played.
        for (int slot = sndGun1; slot <= sndDroid; ++slot)
            if (g.bank.buffer[slot] < 0) g.bank.buffer[slot] = m.sound.load("slot" + std::to_string(slot) + ".wav");
        g.window.scoreLabel.caption = "0";
        g.window.clockLabel.caption = "0";
    }

    void ticks(int n) {
        for (int i = 0; i < n; ++i) mainTick(g);
    }

    Sprite& fighter(int i, float left, float top) {
        Sprite& s = fighterSlot(g.window, i);
        s.Left = left;
        s.Top = top;
        s.Visible = true;
        return s;
    }

    Sprite& asteroid(int i, float left, float top) {
        Sprite& s = asteroidSlot(g.window, i);
        s.Left = left;
        s.Top = top;
        s.Visible = true;
        return s;
    }

    // Puts a target's top-left corner inside the gunsight.
    Sprite& fighterUnderSight(int i) { return fighter(i, g.window.gunSight.Left + 10, g.window.gunSight.Top + 10); }

    std::string score() const { return g.window.scoreLabel.caption; }

    int plays(int slot) const {
        const std::string entry = "play " + std::to_string(g.bank.buffer[slot]);
        int n = 0;
        for (const std::string& e : m.sound.log) n += e == entry;
        return n;
    }

    bool loopingNow(int slot) const {
        const auto& b = m.sound.buffers.at(static_cast<std::size_t>(g.bank.buffer[slot]));
        return b.playing && b.looping;
    }

    // Keep announced phrases in the hand-off slot for the test to read.
    void muteAnnouncer() { g.timers[g.announcerTimer].Enabled = false; }

    fakes::FakeMachine m;
    Game& g;
};

}  // namespace sc::testing
