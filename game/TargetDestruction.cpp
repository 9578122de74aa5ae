/*
 * Effects and score changes for a destroyed target: sound and blast picture, hiding the sprite,
 * resetting an asteroid's size, adding points. Each helper does one step and leaves the order to
 * its caller. The fake-graphics menu switches are read at call time, so only the set selected at
 * that moment is touched.
 */
#include "game/TargetDestruction.h"

#include "audio/SoundBank.h"
#include "game/ErrorPolicy.h"
#include "game/Game.h"
#include "game/ScoreText.h"
#include "hazards/Fighters.h"
#include "weapons/DamageAnnouncement.h"

namespace sc {

void explodeAt(Game& g, const Sprite& target) {
    playOnce(g, sndExplosion);
    Sprite& blast = g.window.Picture8;
    blast.Left = target.Left - 300;
    blast.Top = target.Top - 300;
    blast.Visible = true;
}

// Each step is guarded on its own, so an error in the sound or one coordinate still leaves the
// blast picture shown.
void explodeAtAsteroid(Game& g, int i) {
    Form1& f = g.window;
    skipErrors([&] { playOnce(g, sndExplosion); });
    skipErrors([&] { f.Picture8.Left = asteroidSlot(f, i).Left - 300; });
    skipErrors([&] { f.Picture8.Top = asteroidSlot(f, i).Top - 300; });
    f.Picture8.Visible = true;
}

void hideFighter(Form1& f, int i) {
    if (f.menu.FakeTie.Checked) {
        f.Shape4(i).Visible = false;
        f.Line1(i).Visible = false;
        f.Line2(i).Visible = false;
        f.Line3(i).Visible = false;
    } else {
        f.Picture6(i).Visible = false;
    }
}

void hideAsteroid(Form1& f, int i) { asteroidSlot(f, i).Visible = false; }

void resetAsteroidSize(Game& g, int i) {
    Form1& f = g.window;
    // The stored size goes back to 10 in both modes; only the outline takes its size directly from
    // it.
    f.asteroidWidth[i] = 10;
    f.asteroidHeight[i] = 10;
    if (f.menu.FakeA.Checked) {
        f.Shape1(i).Width = static_cast<float>(f.asteroidWidth[i]);
        f.Shape1(i).Height = static_cast<float>(f.asteroidHeight[i]);
    } else {
        MinusZoom(g, i);
    }
}

void scoreHit(Form1& f) { addToScore(f, 100); }

void deathStarBonus(Game& g) {
    addToScore(g.window, 500);
    g.window.Label5.caption = "Death star destoyed 500 points";
    announceDamage(g, "Death star destroyed");
}

}  // namespace sc
