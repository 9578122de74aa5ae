/*
 * Brings the game window up and takes it down again. openCockpit registers the four timers and
 * then calls loadCockpit, which reads the settings, creates the sounds, places the sprites from
 * the screen size and sets g.loaded last. unloadCockpit saves the settings while the speech window
 * still holds its values, then closes the other windows. Many positions derive from sprites placed
 * a few lines earlier, so the order of the layout matters.
 */
#include "game/Startup.h"

#include <cmath>
#include <string>

#include "audio/SoundBank.h"
#include "game/LevelsDialog.h"
#include "game/MainTick.h"
#include "game/MissionClock.h"
#include "game/PilotInput.h"
#include "game/SettingsFile.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindow.h"
#include "speech/VicIni.h"
#include "speech/WordListEditor.h"
#include "state/ErrorPolicy.h"
#include "state/FileSystem.h"
#include "state/Game.h"
#include "state/MissionRules.h"

namespace sc {

void openCockpit(Game& g) {
    // One reading of the clock serves all four timers, so they start from the same moment.
    const double now = g.machine.loop->timeOfDay();
    auto handler = [&g](void (*fn)(Game&)) {
        // The callback copies fn but keeps g by reference, so g must outlive the timers.
        return [&g, fn] { runHandler([&] { fn(g); }); };
    };
    g.mainTimer = g.timers.add("main tick", 1.0 / mainTicksPerSecond, handler(&mainTick), now);
    g.secondTimer = g.timers.add("second tick", 1.0, handler(&secondTick), now);
    g.warningLampTimer = g.timers.add("warning lamp tick", 0.1, handler(&warningLampTick), now);
    g.announcerTimer = g.timers.add("announcer tick", 1.0, handler(&announcerTick), now);
    loadCockpit(g);
}

namespace {

void scatterStars(Game& g) {
    for (int i = 0; i < driftingStarCount; ++i) {
        Sprite& star = g.window.stars(i);
        // A draw of 0.5 on a screen 15000 wide gives 5501; a draw of 0 gives -1999, so a star may
        // start off the screen.
        star.Left = static_cast<float>(std::floor(g.rnd() * g.ScreenW - 2000) + 1);
        star.Top = static_cast<float>(std::floor(g.rnd() * g.ScreenH - 2000) + 1);
        star.Width = static_cast<float>(std::floor(g.rnd() * 100) + 1);
        star.Height = star.Width;
    }
}

}  // namespace

void loadCockpit(Game& g) {
    Cockpit& f = g.window;
    const float W = g.ScreenW, H = g.ScreenH;
    openSoundDevice(g);
    for (Sprite* s : {&f.fighterFireFlash, &f.lowerPanel, &f.upperPanel, &f.blackoutPanel}) f.bringToFront(*s);
    f.shields = 100;
    f.gunSight.Left = W / 2 - f.gunSight.Width / 2;
    f.gunSight.Top = H / 2 - f.gunSight.Height / 2;
    for (Sprite& s : f.fighters) s.Visible = false;
    // What saves cut short by a kill left behind would pile up run after run.
    removeStaleTemporaryFiles({settingsFileName, vicIniTempName, wordListFileName});
    // An unreadable file throws out of the load here, before g.loaded is set. The levels it
    // supplies are in place before the sound bank is created.
    readSettingsFile(g);
    createSoundBank(g);
    f.gameOverLabel.Left = W / 2 - f.gameOverLabel.Width / 2;
    // Centred on the sight: at the top it would sit behind the upper panel and the menu bar.
    f.gameOverLabel.Top = H / 2 - f.gameOverLabel.Height / 2;
    f.bringToFront(f.scoreLabel);
    f.scoreLabel.Top = 1575;
    f.scoreLabel.Left = W - 1900;
    f.clockLabel.Left = 1000;
    f.clockLabel.Top = 1575;
    f.statusLabel.Left = W / 2 - f.statusLabel.Width / 2 - 1000;
    f.statusLabel.Top = 1575;
    f.quitButton.Top = H - 1500;
    f.quitButton.Left = 16000;
    for (int i = 0; i < asteroidCount; ++i) {
        f.asteroidOutlines(i).Visible = false;
        f.asteroids(i).Visible = false;
    }
    // The random generator is not reseeded here: it was seeded once when the game started.
    f.Top = 0;
    f.Left = 0;
    f.Width = W;
    f.Height = H;
    f.upperPanel.Left = (W - f.upperPanel.Width) / 2;
    f.upperPanel.Top = -2000;
    f.unusedWallA.Visible = false;
    f.unusedWallB.Visible = false;
    f.lowerPanel.Left = f.upperPanel.Left;
    // The upper panel's Top of -2000 anchors this group: the lower panel lands at 9000, the gun
    // sight at 4500 and the warning lamp at 10000.
    f.lowerPanel.Top = f.upperPanel.Top + 11000;
    f.crosshairUpright.Left = W / 2 - f.crosshairUpright.Width / 2;
    f.crosshairUpright.Top = H / 2 - 1200;
    f.crosshairAcross.Left = W / 2 - f.crosshairAcross.Width / 2;
    f.crosshairAcross.Top = H / 2 - 300;
    // Replaces the centred Top given above; the sight's final height follows the panel, not the
    // screen.
    f.gunSight.Top = f.upperPanel.Top + 6500;
    // The result is ignored, so loading goes on when no stick answers.
    initJoystick(g, 0);
    scatterStars(g);
    f.mousePadLabel.Top = H - f.mousePadLabel.Height - 4000;
    f.mousePadLabel.Left = W - f.mousePadLabel.Width + 2000;
    f.heartbeatDot.Left = f.clockLabel.Left - 300;
    f.heartbeatDot.Top = 1700;
    for (Sprite* s : {&f.unusedWallB, &f.unusedWallC, &f.unusedWallD(0), &f.unusedWallA}) s->Visible = false;
    // The settings may have opened this window already, but a missing or short file may not have,
    // and the rate is read next.
    ensureSpeechWindow(g);
    // A rate outside -2 to 2 returns to 0 instead of the nearest end: 3 becomes 0, while 2 stays.
    if (g.speechWindow.rateSlider.Value < -2) setRateSlider(g, 0);
    if (g.speechWindow.rateSlider.Value > 2) setRateSlider(g, 0);
    f.phaserBeam.Left = W / 2 - f.phaserBeam.Width / 2;
    f.phaserBeam.Top = f.crosshairAcross.Top;
    f.asteroidWarningLamp.Left = f.lowerPanel.Left + 7100;
    f.asteroidWarningLamp.Top = f.lowerPanel.Top + 1000;
    f.bringToFront(f.asteroidWarningLamp);
    f.asteroidWarningLamp.Visible = false;
    g.loaded = true;
}

void unloadCockpit(Game& g) {
    if (g.unloaded) return;
    // Set before the work starts, so a second call does nothing even if the first one threw.
    g.unloaded = true;
    // Every step runs even when a save fails: a full disk that costs the ship's settings must
    // not also leave the voice and the recogniser open. The failures are reported together.
    std::string failures;
    auto step = [&](auto&& run) {
        // Only FatalError is collected; any other exception leaves at once and skips the remaining
        // steps.
        try {
            run();
        } catch (const FatalError& e) {
            failures += (failures.empty() ? "" : "\n") + e.message;
        }
    };
    // Must come before the speech window is unloaded, because the voice and rate lines are taken
    // from its controls.
    step([&] { writeSettingsFile(g); });
    step([&] { unloadSpeechWindow(g); });
    step([&] { unloadRecognitionWindow(g); });
    step([&] {
        // A dialog that was never opened is loaded first, so the unload below always has one to
        // work on.
        if (!g.levelsDialog.loaded) loadLevelsDialog(g);
        unloadLevelsDialog(g);
    });
    if (!failures.empty()) throw FatalError{failures};
}

void onCockpitActivated(Game& g) {
    runHandler([&] { applySoundLevels(g); });
}

}  // namespace sc
