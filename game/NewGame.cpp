#include "game/NewGame.h"

#include "audio/SoundBank.h"
#include "game/DamageFlags.h"
#include "game/Game.h"
#include "hazards/Fighters.h"
#include "speech/SpeechWindow.h"
#include "weapons/ClockText.h"

namespace sc {

namespace {

void clearFighters(Cockpit& f) {
    for (int i = 0; i < fighterCount; ++i) {
        f.fighterOutlines(i).Visible = false;
        f.outlineLeftWings(i).Visible = false;
        f.outlineRightWings(i).Visible = false;
        f.outlineWingBars(i).Visible = false;
        f.fighters(i).Visible = false;
        f.fighters(i).Left = -4000;
        f.fighterOutlines(i).Left = -4000;
    }
}

void clearAsteroids(Game& g) {
    Cockpit& f = g.window;
    for (int i = 0; i < asteroidCount; ++i) {
        f.asteroidWidth[i] = 10;
        f.asteroidHeight[i] = 10;
        f.asteroids(i).Visible = false;
        restoreAsteroidPicture(g, i);
        f.asteroidOutlines(i).Visible = false;
        f.asteroidOutlines(i).Width = static_cast<float>(f.asteroidWidth[i]);
        f.asteroidOutlines(i).Height = static_cast<float>(f.asteroidHeight[i]);
    }
}

}  // namespace

// Leaves torpedoes, the beam, explosions, electrical and computer damage, warp, refuelling, pause,
// the droid's lock and cool-down, and the status line as they are.
void startNewGame(Game& g) {
    Cockpit& f = g.window;
    Globals& gl = g.globals;
    ++gl.gamesStarted;
    if (f.menu.music.Checked) {
        stopSound(g, sndCantina);
        playLooping(g, sndTheme);
    }
    damageFlags(f, gl).clearControls();
    f.worldMovingUp = false;
    f.droidOnMission = false;
    f.droid.Visible = false;
    f.worldMovingDown = f.worldMovingRight = f.worldMovingLeft = false;
    clearFighters(f);
    f.shields = 100;
    clearAsteroids(g);
    f.scoreLabel.caption = std::string(1, '0');  // (not a literal: GCC 12 warns falsely on that assignment)
    setClockText(g, "0");
    f.gameOverLabel.Visible = false;
    f.gameOver = false;
}

// Empties the view; the score, clock, shields, game-over state and weapon damage stay.
void clearBattleEffects(Game& g) {
    Cockpit& f = g.window;
    f.hitFlash.Visible = false;
    f.smallExplosion.Visible = false;
    f.fighterFireFlash.Visible = false;
    f.droidOnMission = false;
    f.droid.Visible = false;
    if (f.computerDamaged) {
        f.computerDamaged = false;
        setRateSlider(g, f.savedSpeechRate);
        if (g.speechWindow.rateSlider.Value < 0) setRateSlider(g, 0);
    }
    for (Sprite& torpedo : f.torpedoes) torpedo.Visible = false;
    for (int i = 0; i < fighterShotCount; ++i) fighterShot(f, i).Visible = false;
    f.electricalDamaged = false;
    f.blackoutPanel.Visible = false;
    f.worldMovingDown = f.worldMovingUp = f.worldMovingRight = f.worldMovingLeft = false;
    clearFighters(f);
    clearAsteroids(g);
}

}  // namespace sc
