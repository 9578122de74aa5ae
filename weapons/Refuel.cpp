/*
 * Plays the refuelling run as one long call: a refusal test, Earth growing in view, a tanker
 * leaving it, then a warp and more shields. Events are let through during the run, so the
 * refuelling flag in the window state marks it as under way and is cleared on both the normal and
 * the failing way out.
 */
#include "weapons/Refuel.h"

#include "audio/SoundBank.h"
#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/Game.h"
#include "state/MissionRules.h"
#include "state/ScalePicture.h"
#include "state/ScoreText.h"
#include "state/Wait.h"
#include "weapons/BattleEffects.h"
#include "weapons/WarpDrive.h"

namespace sc {

namespace {

void refuseRefuel(Game& g) {
    g.window.statusLabel.caption = "Can not refuel at this time";
    announceDamage(g, phrase::noRefuelNow);
}

void approachEarth(Game& g) {
    Cockpit& f = g.window;
    Sprite& earth = f.earth;
    while (earth.Width > 200) scalePicture(earth, 0.05);
    earth.Left = g.ScreenW - 8000;
    earth.Top = g.ScreenH / 2 - 2200;
    earth.Visible = true;

    f.statusLabel.caption = "Slowing to him pulse";
    clearBattleEffects(g);
    announceDamage(g, phrase::slowingToImpulse);
    waitSeconds(g, 1);

    f.statusLabel.caption = "Approaching Earth";
    announceDamage(g, phrase::approachingEarth);
    // Grows Earth until it is 13860 wide; the limit of 75 steps, 3.75 seconds of waits, ends the
    // approach if that width is not reached.
    for (int n = 0; n < 75; ++n) {
        waitSeconds(g, 0.05);
        g.machine.loop->doEvents();
        scalePicture(earth, 1.1);
        if (earth.Width >= 13860) break;
    }
}

void dockTanker(Game& g) {
    Cockpit& f = g.window;
    const Sprite& earth = f.earth;
    Sprite& tanker = f.tanker;
    f.statusLabel.caption = "Refueling ship leaving earth";
    waitSeconds(g, 1);
    announceDamage(g, phrase::tankerLeaving);

    while (tanker.Width > 800) scalePicture(tanker, 0.02);
    tanker.Top = earth.Height / 2 + earth.Top - 1500;
    tanker.Left = earth.Left + 100;
    tanker.Visible = true;
    for (int j = 1; j <= 50; ++j) {
        waitSeconds(g, 0.05);
        scalePicture(tanker, 1.1);
        // The leftward shift grows with j, 30 then 60 then 90, so the tanker gathers speed while
        // its climb stays at 150 a step.
        tanker.Left -= static_cast<float>(j * 30);
        tanker.Top -= 150;
        if (tanker.Width >= 14736) break;
        g.machine.loop->doEvents();
    }
    tanker.Visible = false;
    waitSeconds(g, 2);

    f.statusLabel.caption = "Fuel and shields replenished";
    announceDamage(g, phrase::refuelled);
    waitSeconds(g, 2);
    waitSeconds(g, 2);
}

}  // namespace

void flyHomeToRefuel(Game& g) {
    Cockpit& f = g.window;
    // Events run during the waits below; a second "r" must not start a second run.
    if (f.refuelling) return;
    // The music switches before the refusal test, so a refused refuel leaves the cantina playing.
    if (f.menu.music.Checked) {
        stopSound(g, sndTheme);
        playLooping(g, sndCantina);
    }
    // Refuses with fewer than 40 seconds left before missionSeconds or with shields above 80;
    // exactly 40 seconds and shields of exactly 80 still pass.
    if (clockValue(g) + 40 > missionSeconds || f.shields > 80) {
        refuseRefuel(g);
        return;
    }
    f.refuelling = true;
    try {
        approachEarth(g);
        dockTanker(g);
    } catch (...) {
        // The tick idles while refuelling: a failure here must not freeze the game for good.
        f.refuelling = false;
        throw;
    }
    f.refuelling = false;

    Sprite& earth = f.earth;
    for (int n = 0; n < 20; ++n) earth.Left += 100;
    earth.Visible = false;
    if (f.menu.music.Checked) {
        stopSound(g, sndCantina);
        playLooping(g, sndTheme);
    }
    startWarp(g);
    const int s = f.shields;
    // Works from the shields as they stand after the waits, not at the start: 65 becomes 85, 80
    // becomes 100, and anything higher ends at 100.
    f.shields = static_cast<std::int16_t>(s > 80 ? 100 : s + 20);
}

}  // namespace sc
