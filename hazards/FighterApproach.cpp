#include "hazards/FighterApproach.h"

#include <cmath>

#include "audio/SoundBank.h"
#include "hazards/CockpitJolt.h"
#include "hazards/LinePlacement.h"
#include "hazards/ShipDamage.h"
#include "state/Game.h"
#include "state/ScalePicture.h"

namespace sc {

namespace {

// The three step routines differ only in these values.
struct FighterFamily {
    double fakeDrift;                // twips added to Left per step; pauses while the world moves left
    double pictureDrift;             // twips added to Left per step
    bool pictureDriftPausedByRight;  // pauses while the world moves right, else left
    bool holdsDeathStar;             // slot 10 grows slowly and is never lost off the left edge
    double growth(int slot) const { return holdsDeathStar && slot == deathStarSlot ? 1.005 : 1.025; }
};

constexpr FighterFamily leftFamily{200, 150, false, false};
constexpr FighterFamily centreFamily{0, 0, false, true};
// Fake fighters of this family keep drifting left while the player steers left; pictures stop.
constexpr FighterFamily rightFamily{-200, -180, true, false};

bool driftPaused(const Cockpit& f, bool pausedByRight) {
    return pausedByRight ? f.worldMovingRight : f.worldMovingLeft;
}

bool within(float w, float lo, float hi) { return w >= lo && w <= hi; }

// Warning shots at certain sizes on the way in; only ramming hurts the ship.
bool pictureFiresAt(float w) {
    return within(w, 800, 850) || within(w, 1050, 1100) || within(w, 1550, 1600) || within(w, 2000, 2050);
}

bool fakeFiresAt(float w) {
    for (float lo = 400; lo <= 1000; lo += 100)
        if (within(w, lo, lo + 10)) return true;
    return false;
}

// Wings and strut follow the body; they thicken one unit about every 20 steps.
void growFake(Cockpit& f, int i, const FighterFamily& fam) {
    Sprite& body = f.fighterOutlines(i);
    body.Top += 12;
    body.Height += 3;
    body.Width += 3;
    if (fam.fakeDrift != 0 && !f.worldMovingLeft)
        body.Left = static_cast<float>(body.Left + fam.fakeDrift);
    const double L = body.Left, T = body.Top, Wd = body.Width, Ht = body.Height;
    placeLine(f.outlineLeftWings(i), L - Wd / 2, T - Ht, L - Wd / 2, Ht + T + Ht / 1.5);
    placeLine(f.outlineRightWings(i), Wd + L + Wd / 2, T - Ht, Wd + L + Wd / 2, Ht + T + Ht / 1.5);
    f.outlineRightWings(i).Visible = true;
    placeLine(f.outlineWingBars(i), L - Wd / 2, Ht / 2 + T, Wd + L + Wd / 2, Ht / 2 + T);
    f.fakeFighterLineWidth[i] += 0.05;
    const float width = static_cast<float>(std::floor(f.fakeFighterLineWidth[i]));
    f.outlineLeftWings(i).lineWidth = f.outlineRightWings(i).lineWidth = f.outlineWingBars(i).lineWidth = width;
}

void growPicture(Cockpit& f, int i, const FighterFamily& fam) {
    Sprite& fighter = f.fighters(i);
    fighter.Top += 12;
    scalePicture(fighter, fam.growth(i));
    if (fam.pictureDrift != 0 && !driftPaused(f, fam.pictureDriftPausedByRight))
        fighter.Left = static_cast<float>(fighter.Left + fam.pictureDrift);
}

bool fakeRams(Game& g, const Sprite& body) { return body.Width > 1200 || body.Left > g.ScreenW + 2000; }

// Leaving the view is no escape: a picture fighter far past either edge rams at once.
bool pictureRams(Game& g, int i, Sprite& fighter, const FighterFamily& fam) {
    const float W = g.ScreenW;
    if (i == deathStarSlot) {
        if (fighter.Left > W + 2000) fighter.Left = W + 1000;
        if (fam.holdsDeathStar && fighter.Left < -1000) fighter.Left = -1000;
    }
    return fighter.Width > 4000 || fighter.Left < -2000 || fighter.Left > W + 2000;
}

void ram(Game& g, int i, Sprite& body, bool fake) {
    Cockpit& f = g.window;
    playOnce(g, sndExplosion);
    f.hitFlash.Left = body.Left;
    f.hitFlash.Top = body.Top;
    f.hitFlash.Visible = true;
    startJolt(f);
    feelStrike(g);
    body.Visible = false;
    if (fake) {
        f.outlineLeftWings(i).Visible = false;
        f.outlineRightWings(i).Visible = false;
        f.outlineWingBars(i).Visible = false;
    }
}

// The shot aims at a random point on the lower panel's top edge; the tick clears it again.
void firePicture(Game& g, int i, const Sprite& fighter) {
    Cockpit& f = g.window;
    playOnce(g, sndFighter);
    f.fighterFireFlash.Left = fighter.Width / 2 + fighter.Left;
    f.fighterFireFlash.Top = fighter.Height / 2 + fighter.Top;
    f.fighterFireFlash.Visible = true;
    Sprite& shot = fighterShot(f, i);
    placeLine(shot, f.fighterFireFlash.Left + 400.0, f.fighterFireFlash.Top + 400.0,
              std::floor(g.rnd() * g.ScreenW) + 1, f.lowerPanel.Top);
    shot.Visible = true;
}

void fireFake(Game& g, const Sprite& body) {
    Cockpit& f = g.window;
    playOnce(g, sndFighter);
    f.fighterHitBlot.Left = body.Left;
    f.fighterHitBlot.Top = body.Top;
    f.fighterHitBlot.Visible = true;
}

void stepFighter(Game& g, int i, const FighterFamily& fam) {
    if (g.window.gameOver) return;
    const bool fake = g.window.menu.fakeFighters.Checked;
    Sprite& body = fake ? g.window.fighterOutlines(i) : g.window.fighters(i);
    if (fake) growFake(g.window, i, fam);
    else growPicture(g.window, i, fam);
    const bool rams = fake ? fakeRams(g, body) : pictureRams(g, i, body, fam);
    if (rams) ram(g, i, body, fake);
    // A fighter may ram and fire in the same step.
    if (fake) {
        if (fakeFiresAt(body.Width)) fireFake(g, body);
    } else if (pictureFiresAt(body.Width)) {
        firePicture(g, i, body);
    }
}

}  // namespace

void moveLeftFighter(Game& g, int i) { stepFighter(g, i, leftFamily); }
void moveCentreFighter(Game& g, int i) { stepFighter(g, i, centreFamily); }
void moveRightFighter(Game& g, int i) { stepFighter(g, i, rightFamily); }

}  // namespace sc
