/*
 * Supplies the separate effects of a hit: explosion, hiding the target, resetting an asteroid's
 * size and adding score. They share the window state, and the caller picks which to run and in
 * what order. One small explosion sprite serves all targets, so a new blast moves the one still
 * showing.
 */
#include "weapons/TargetDestruction.h"

#include "audio/SoundBank.h"
#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/ScalePicture.h"
#include "state/ScoreText.h"

namespace sc {

void explodeAt(Game& g, const Sprite& target) {
    playOnce(g, sndExplosion);
    Sprite& blast = g.window.smallExplosion;
    blast.Left = target.Left - 300;
    blast.Top = target.Top - 300;
    blast.Visible = true;
}

void explodeAtAsteroid(Game& g, int i) {
    Cockpit& f = g.window;
    skipErrors([&] { playOnce(g, sndExplosion); });
    skipErrors([&] { f.smallExplosion.Left = asteroidSlot(f, i).Left - 300; });
    skipErrors([&] { f.smallExplosion.Top = asteroidSlot(f, i).Top - 300; });
    f.smallExplosion.Visible = true;
}

void hideFighter(Cockpit& f, int i) {
    // The menu setting at the moment of the hit decides which set of sprites is hidden; the other
    // set is left untouched.
    if (f.menu.fakeFighters.Checked) {
        f.fighterOutlines(i).Visible = false;
        f.outlineLeftWings(i).Visible = false;
        f.outlineRightWings(i).Visible = false;
        f.outlineWingBars(i).Visible = false;
    } else {
        f.fighters(i).Visible = false;
    }
}

void hideAsteroid(Cockpit& f, int i) { asteroidSlot(f, i).Visible = false; }

void resetAsteroidSize(Game& g, int i) {
    Cockpit& f = g.window;
    // The stored size is reset in both modes, and the outline then copies it.
    f.asteroidWidth[i] = 10;
    f.asteroidHeight[i] = 10;
    if (f.menu.fakeAsteroids.Checked) {
        f.asteroidOutlines(i).Width = static_cast<float>(f.asteroidWidth[i]);
        f.asteroidOutlines(i).Height = static_cast<float>(f.asteroidHeight[i]);
    } else {
        restoreAsteroidPicture(g, i);
    }
}

void scoreHit(Cockpit& f) { addToScore(f, 100); }

// Comes on top of scoreHit in the torpedo's hit code, so a death star brings 100 + 500 = 600
// points there.
void deathStarBonus(Game& g) {
    addToScore(g.window, 500);
    g.window.statusLabel.caption = "Death star destoyed 500 points";
    announceDamage(g, phrase::deathStarDestroyed);
}

}  // namespace sc
