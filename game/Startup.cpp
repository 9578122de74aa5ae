#include "game/Startup.h"

#include <cmath>
#include <string>

#include "audio/LevelsDialog.h"
#include "audio/SoundBank.h"
#include "game/ErrorPolicy.h"
#include "game/FileSystem.h"
#include "game/Game.h"
#include "game/MainTick.h"
#include "game/SettingsFile.h"
#include "hazards/PilotInput.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindow.h"
#include "speech/VicIni.h"
#include "speech/WordListEditor.h"
#include "weapons/MissionClock.h"

namespace sc {

void OpenGameWindow(Game& g) {
    const double now = g.machine.loop->timeOfDay();
    auto handler = [&g](void (*fn)(Game&)) {
        return [&g, fn] { runHandler([&] { fn(g); }); };
    };
    // The main tick runs at the rate a 1 ms timer really delivered when the game was tuned: 64 Hz.
    g.timer1 = g.timers.add("Timer1", 1.0 / 64, handler(&Timer1_Timer), now);
    g.timer2 = g.timers.add("Timer2", 1.0, handler(&Timer2_Timer), now);
    g.timer3 = g.timers.add("Timer3", 0.1, handler(&Timer3_Timer), now);
    g.ttsTimer = g.timers.add("TTSSetup.Timer1", 1.0, handler(&AnnouncerTick), now);
    Form_Load(g);
}

namespace {

void scatterStars(Game& g) {
    for (int i = 0; i < driftingStarCount; ++i) {
        Sprite& star = g.window.Shape2(i);
        star.Left = static_cast<float>(std::floor(g.rnd() * g.ScreenW - 2000) + 1);
        star.Top = static_cast<float>(std::floor(g.rnd() * g.ScreenH - 2000) + 1);
        star.Width = static_cast<float>(std::floor(g.rnd() * 100) + 1);
        star.Height = star.Width;
    }
}

}  // namespace

void Form_Load(Game& g) {
    Form1& f = g.window;
    const float W = g.ScreenW, H = g.ScreenH;
    CreateSoundDevice(g);                                          // 1
    for (Sprite* s : {&f.Picture7, &f.Picture2, &f.Picture1, &f.Picture13}) f.bringToFront(*s);  // 2
    f.shields = 100;                                               // 3
    f.Image1.Left = W / 2 - f.Image1.Width / 2;                    // 4
    f.Image1.Top = H / 2 - f.Image1.Height / 2;
    for (Sprite& s : f.Picture6) s.Visible = false;                // 5
    // What saves cut short by a kill left behind would pile up run after run.
    removeStaleTemporaryFiles({settingsFileName, vicIniTempName, wordListFileName});
    readSettingsFile(g);                                           // 6
    CreateSoundBank(g);                                            // 7
    f.Label3.Left = W / 2 - f.Label3.Width / 2;                    // 8
    // Centred on the sight: at the top it would sit behind the upper panel and the menu bar.
    f.Label3.Top = H / 2 - f.Label3.Height / 2;
    f.bringToFront(f.Label1);                                      // 9
    f.Label1.Top = 1575;
    f.Label1.Left = W - 1900;
    f.Label2.Left = 1000;                                          // 10
    f.Label2.Top = 1575;
    f.Label5.Left = W / 2 - f.Label5.Width / 2 - 1000;             // 11
    f.Label5.Top = 1575;
    f.Command1.Top = H - 1500;                                     // 12
    f.Command1.Left = 16000;
    for (int i = 0; i < asteroidCount; ++i) {                      // 13
        f.Shape1(i).Visible = false;
        f.Picture3(i).Visible = false;
    }
    // 14: the generator was seeded once when the game started.
    f.Top = 0;                                                     // 15
    f.Left = 0;
    f.Width = W;
    f.Height = H;
    f.Picture1.Left = (W - f.Picture1.Width) / 2;                  // 16
    f.Picture1.Top = -2000;
    f.Image2.Visible = false;                                      // 17
    f.Image3.Visible = false;
    f.Picture2.Left = f.Picture1.Left;                             // 18
    f.Picture2.Top = f.Picture1.Top + 11000;
    f.Picture4.Left = W / 2 - f.Picture4.Width / 2;                // 19
    f.Picture4.Top = H / 2 - 1200;
    f.Picture5.Left = W / 2 - f.Picture5.Width / 2;                // 20
    f.Picture5.Top = H / 2 - 300;
    f.Image1.Top = f.Picture1.Top + 6500;                          // 21
    InitJoystick(g, 0);                                            // 22
    scatterStars(g);                                               // 23
    f.Label4.Top = H - f.Label4.Height - 4000;                     // 24
    f.Label4.Left = W - f.Label4.Width + 2000;
    f.Shape5.Left = f.Label2.Left - 300;                           // 25
    f.Shape5.Top = 1700;
    for (Sprite* s : {&f.Image3, &f.Image4, &f.Image5(0), &f.Image2}) s->Visible = false;  // 26
    ensureSpeechWindow(g);                                         // 27
    if (g.speechWindow.RateSldr.Value < -2) setRateSlider(g, 0);            // 28
    if (g.speechWindow.RateSldr.Value > 2) setRateSlider(g, 0);
    f.Picture10.Left = W / 2 - f.Picture10.Width / 2;              // 29
    f.Picture10.Top = f.Picture5.Top;
    f.Picture16.Left = f.Picture2.Left + 7100;                     // 30
    f.Picture16.Top = f.Picture2.Top + 1000;
    f.bringToFront(f.Picture16);
    f.Picture16.Visible = false;
    g.loaded = true;
}

void Form_Unload(Game& g) {
    if (g.unloaded) return;
    g.unloaded = true;
    // Every step runs even when a save fails: a full disk that costs the ship's settings must
    // not also leave the voice and the recogniser open. The failures are reported together.
    std::string failures;
    auto step = [&](auto&& run) {
        try {
            run();
        } catch (const FatalError& e) {
            failures += (failures.empty() ? "" : "\n") + e.message;
        }
    };
    step([&] { writeSettingsFile(g); });
    step([&] { unloadSpeechWindow(g); });
    step([&] { unloadRecognitionWindow(g); });
    step([&] {
        if (!g.levelsDialog.loaded) loadLevelsDialog(g);
        unloadLevelsDialog(g);
    });
    if (!failures.empty()) throw FatalError{failures};
}

void Form_Activate(Game& g) { runHandler([&] { SetVol(g); }); }

}  // namespace sc
