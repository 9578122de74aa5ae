/*
 * Resets the cockpit's hazards and effects by hiding sprites and clearing flags, without
 * destroying anything. The full clear handles single effects, the damaged computer's speech rate,
 * shots and movement flags, then hands over to the fighter and asteroid clears, which also work
 * alone.
 */
#include "weapons/BattleEffects.h"

#include "speech/SpeechWindow.h"
#include "state/Game.h"
#include "state/ScalePicture.h"

namespace sc {

void clearFighters(Cockpit& f) {
    for (int i = 0; i < fighterCount; ++i) {
        f.fighterOutlines(i).Visible = false;
        f.outlineLeftWings(i).Visible = false;
        f.outlineRightWings(i).Visible = false;
        f.outlineWingBars(i).Visible = false;
        f.fighters(i).Visible = false;
        // Hidden fighters and their outlines are parked far left as well, so their old positions
        // do not linger.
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
        // The outline takes its size from the stored width and height, keeping it in step with the
        // asteroid.
        f.asteroidOutlines(i).Width = static_cast<float>(f.asteroidWidth[i]);
        f.asteroidOutlines(i).Height = static_cast<float>(f.asteroidHeight[i]);
    }
}

// Empties the view; the score, clock, shields, game-over state and weapon damage stay.
void clearBattleEffects(Game& g) {
    Cockpit& f = g.window;
    f.hitFlash.Visible = false;
    f.smallExplosion.Visible = false;
    f.fighterFireFlash.Visible = false;
    f.droidOnMission = false;
    f.droid.Visible = false;
    // The saved speech rate is put back only if the computer was damaged; otherwise the current
    // setting is left alone. A rate that comes back negative is raised to 0.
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
