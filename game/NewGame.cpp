#include "game/NewGame.h"

#include "audio/SoundBank.h"
#include "game/DamageFlags.h"
#include "game/Game.h"
#include "hazards/Fighters.h"
#include "speech/SpeechWindow.h"
#include "weapons/ClockText.h"

namespace sc {

namespace {

void clearFighters(Form1& f) {
    for (int i = 0; i < fighterCount; ++i) {
        f.Shape4(i).Visible = false;
        f.Line1(i).Visible = false;
        f.Line2(i).Visible = false;
        f.Line3(i).Visible = false;
        f.Picture6(i).Visible = false;
        f.Picture6(i).Left = -4000;
        f.Shape4(i).Left = -4000;
    }
}

void clearAsteroids(Game& g) {
    Form1& f = g.window;
    for (int i = 0; i < asteroidCount; ++i) {
        f.asteroidWidth[i] = 10;
        f.asteroidHeight[i] = 10;
        f.Picture3(i).Visible = false;
        MinusZoom(g, i);
        f.Shape1(i).Visible = false;
        f.Shape1(i).Width = static_cast<float>(f.asteroidWidth[i]);
        f.Shape1(i).Height = static_cast<float>(f.asteroidHeight[i]);
    }
}

}  // namespace

// Leaves torpedoes, the beam, explosions, electrical and computer damage, warp, refuelling, pause,
// the droid's lock and cool-down, and the status line as they are.
void NwGame(Game& g) {
    Form1& f = g.window;
    Globals& gl = g.globals;
    ++gl.gamesStarted;
    if (f.menu.Mus.Checked) {
        stopSound(g, sndCantina);
        playLooping(g, sndTheme);
    }
    damageFlags(f, gl).clearControls();
    f.worldMovingUp = false;
    f.r2d2OnMission = false;
    f.Picture14.Visible = false;
    f.worldMovingDown = f.worldMovingRight = f.worldMovingLeft = false;
    clearFighters(f);
    f.shields = 100;
    clearAsteroids(g);
    f.Label1.caption = std::string(1, '0');  // (not a literal: GCC 12 warns falsely on that assignment)
    setClockText(g, "0");
    f.Label3.Visible = false;
    f.gameOver = false;
}

// Empties the view; the score, clock, shields, game-over state and weapon damage stay.
void ClearAll(Game& g) {
    Form1& f = g.window;
    f.Picture9.Visible = false;
    f.Picture8.Visible = false;
    f.Picture7.Visible = false;
    f.r2d2OnMission = false;
    f.Picture14.Visible = false;
    if (f.computerDamaged) {
        f.computerDamaged = false;
        setRateSlider(g, f.savedSpeechRate);
        if (g.speechWindow.RateSldr.Value < 0) setRateSlider(g, 0);
    }
    for (Sprite& torpedo : f.Shape3) torpedo.Visible = false;
    for (int i = 0; i < fighterShotCount; ++i) fighterShot(f, i).Visible = false;
    f.electricalDamaged = false;
    f.Picture13.Visible = false;
    f.worldMovingDown = f.worldMovingUp = f.worldMovingRight = f.worldMovingLeft = false;
    clearFighters(f);
    clearAsteroids(g);
}

}  // namespace sc
