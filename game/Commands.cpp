/*
 * Turns key, mouse and menu events into game actions. The weapon helpers either refuse with an
 * announcement when the system is damaged or go on to fire. Actions that may fail run inside
 * skipErrors, so an ordinary exception ends that one action and not the handler. Quitting is
 * called outside it: endProgram unloads the cockpit and throws ProgramEnded, which has to travel
 * up through the handler.
 */
#include "game/Commands.h"

#include "audio/SoundBank.h"
#include "game/LevelsDialog.h"
#include "game/NewGame.h"
#include "game/PilotInput.h"
#include "game/Startup.h"
#include "speech/DamageAnnouncement.h"
#include "speech/SpeechWindow.h"
#include "state/AnnouncerPhrases.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/MissionRules.h"
#include "state/ScoreText.h"
#include "weapons/BattleEffects.h"
#include "weapons/DroidLaunch.h"
#include "weapons/Gun.h"
#include "weapons/HelpText.h"
#include "weapons/Phaser.h"
#include "weapons/Refuel.h"
#include "weapons/TorpedoLaunch.h"
#include "weapons/WarpDrive.h"

namespace sc {

namespace {

// The sound starts before the shot, and the key handler wraps both in one skipErrors, so an
// exception from startGunVoice skips the shot as well.
void fireGunKey(Game& g) {
    if (g.globals.gunDamaged) {
        announceDamage(g, phrase::gunRefused);
        return;
    }
    startGunVoice(g);
    fireGun(g);
}

// The test is made before anything starts: with the clock 20 short of missionSeconds the warp is
// refused, at 21 short it is allowed.
void warpKey(Game& g) {
    // A warp may never carry the clock to the end of the mission.
    if (clockValue(g) + 20 >= missionSeconds) {
        g.window.statusLabel.caption = "Can not enter warp at this time";
        announceDamage(g, phrase::noWarpNow);
        return;
    }
    startWarp(g);
}

// Works as warpKey does, with a margin of 40: refused at 40 short of missionSeconds, allowed at 41
// short.
void refuelKey(Game& g) {
    if (clockValue(g) + 40 >= missionSeconds) {
        g.window.statusLabel.caption = "Can not refuel at this time";
        announceDamage(g, phrase::noRefuelNow);
        return;
    }
    flyHomeToRefuel(g);
}

void torpedoClick(Game& g) {
    if (g.globals.torpedoDamaged) {
        announceDamage(g, phrase::torpedoRefused);
        return;
    }
    startTorpedoVoice(g);
    fireTorpedo(g);
}

void phaserClick(Game& g) {
    if (g.globals.phaserDamaged) {
        announceDamage(g, phrase::phaserRefused);
        return;
    }
    firePhaser(g);
}

// Tells by address alone whether `s` is one of the pool's own items: from the first item up to,
// but not including, the one past the last.
template <std::size_t N>
bool inPool(const Pool<N>& pool, const Sprite* s) {
    return s >= pool.items.data() && s < pool.items.data() + N;
}

// Shapes and lines take no clicks, so what lies on them belongs to the window.
bool isView(Cockpit& f, const Sprite* e) {
    // nullptr stands for the window itself and must be tested first, since the other tests read
    // e->kind.
    if (e == nullptr || e->kind == SpriteKind::Shape || e->kind == SpriteKind::Line) return true;
    return e == &f.gunSight || e == &f.upperPanel || e == &f.lowerPanel || e == &f.blackoutPanel ||
           inPool(f.asteroids, e) || inPool(f.fighters, e);
}

// The "Quit" painted on the lower panel, in the panel's own twips.
bool inQuitArea(float x) { return 15500 < x && x < 17500; }

}  // namespace

void onKeyTyped(Game& g, int keyAscii) {
    switch (keyAscii) {
        case 's': skipErrors([&] { sendDroid(g); }); break;
        case 'p': g.globals.paused = !g.globals.paused; break;
        case 'g': skipErrors([&] { fireGunKey(g); }); break;
        case 'w': skipErrors([&] { warpKey(g); }); break;
        // endProgram never returns, so control cannot fall through into the new game case.
        case 'q': endProgram(g);
        case 'n':
            g.window.statusLabel.caption = "New Game Started";
            skipErrors([&] { startNewGame(g); });
            break;
        case 'r': skipErrors([&] { refuelKey(g); }); break;
        default: break;  // upper case and every other key do nothing
    }
}

void onMouseDownOver(Game& g, Sprite* element, int button, int, float x, float) {
    Cockpit& f = g.window;
    // The button acts on a click, which only the left button makes.
    if (element == &f.quitButton) {
        if (button == 1) endProgram(g);
        return;
    }
    // The quit button above works whatever this menu item says; everything below needs it checked.
    if (!f.menu.useMouse.Checked) return;
    if (element == &f.mousePadLabel) {
        // The pad checks no damage itself; the gun fires even when damaged.
        if (button == 2) {
            // Sound and shot are guarded separately here, so the torpedo is still fired if its
            // sound throws.
            skipErrors([&] { startTorpedoVoice(g); });
            skipErrors([&] { fireTorpedo(g); });
        } else {
            skipErrors([&] { startGunVoice(g); });
            skipErrors([&] { fireGun(g); });
        }
        return;
    }
    if (!isView(f, element)) return;
    // endProgram throws, so a left click at x = 16000 quits without also firing a torpedo. The
    // bounds are exclusive: at 15500 or 17500 the same click fires one.
    if (element == &f.lowerPanel && button == 1 && inQuitArea(x)) endProgram(g);
    // Any button other than the left one, the middle one included, goes to the phaser.
    if (button == 1) skipErrors([&] { torpedoClick(g); });
    else
        skipErrors([&] { phaserClick(g); });
}

void playerLeftWindow(Game& g) {
    if (g.window.gameOver || g.globals.paused) return;
    g.globals.paused = true;
}

void endProgram(Game& g) {
    unloadCockpit(g);
    throw ProgramEnded{};
}

void onMenuClicked(Game& g, MenuId item) {
    CockpitMenus& m = g.window.menu;
    auto toggle = [](MenuItem& i) { i.Checked = !i.Checked; };
    switch (item) {
        case MenuId::exitGame: endProgram(g);
        case MenuId::newGame:
            // Guarded apart from the restart, so a failure while clearing effects does not keep
            // the new game from starting.
            skipErrors([&] { clearBattleEffects(g); });
            skipErrors([&] { startNewGame(g); });
            break;
        case MenuId::useMouse: useMouseClicked(g); break;
        case MenuId::useJoystick: useJoystickClicked(g); break;
        case MenuId::music:
            toggle(m.music);
            if (m.music.Checked) playLooping(g, sndTheme);  // resumes where it was stopped
            else
                stopSound(g, sndTheme);
            break;
        case MenuId::noAsteroids: toggle(m.noAsteroids); break;
        case MenuId::fakeAsteroids: toggle(m.fakeAsteroids); break;
        case MenuId::noFighters: toggle(m.noFighters); break;
        case MenuId::fakeFighters:
            // The restart comes before the toggle, so startNewGame is entered with the old
            // fakeFighters setting. The mark still flips if the restart fails with an ordinary
            // exception.
            skipErrors([&] { startNewGame(g); });
            toggle(m.fakeFighters);
            break;
        case MenuId::voice: toggle(m.voice); break;
        case MenuId::announceAsteroids: toggle(m.announceAsteroids); break;
        case MenuId::announceFighters: toggle(m.announceFighters); break;
        case MenuId::announceShields: toggle(m.announceShields); break;
        case MenuId::announceDamage: toggle(m.announceDamage); break;
        case MenuId::pause: g.globals.paused = !g.globals.paused; break;
        case MenuId::speechSetup: showSpeechWindow(g); break;
        case MenuId::setVolumes: setVolumesClicked(g); break;
        case MenuId::help: g.machine.dialogs->messageBox(helpText(), "Space Combat"); break;
    }
}

}  // namespace sc
