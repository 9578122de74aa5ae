#include "weapons/WarpDrive.h"

#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/Game.h"
#include "state/ScoreText.h"
#include "state/Wait.h"
#include "weapons/ClockText.h"

namespace sc {

void startWarp(Game& g) {
    writeClock(g, clockValue(g) + 20);
    g.window.warpSecondsLeft = 4;
    g.window.statusLabel.caption = "Entering Warp Speed. Lose 20 seconds";
    announceDamage(g, phrase::enteringWarp);
}

namespace {

// Eight streaks from the centre of the view to its edges and corners.
void layOutStreaks(Game& g) {
    Cockpit& f = g.window;
    const float W = g.ScreenW, H = g.ScreenH, midY = H / 2 - 300;
    for (int k = 0; k < warpStreakCount; ++k) {
        warpStreak(f, k).X1 = W / 2;
        warpStreak(f, k).Y1 = midY;
        warpStreak(f, k).Visible = true;
    }
    const float farEnds[warpStreakCount][2] = {{0, 0}, {0, midY}, {0, H}, {W, 0}, {W, midY}, {W, H}, {W / 2, 0}, {W / 2, H}};
    for (int k = 0; k < warpStreakCount; ++k) {
        warpStreak(f, k).X2 = farEnds[k][0];
        warpStreak(f, k).Y2 = farEnds[k][1];
    }
}

// The near ends race outward, one displayed frame per step, until they reach the left edge.
void animateStreaks(Game& g) {
    Cockpit& f = g.window;
    const float step[warpStreakCount][2] = {{-100, -50}, {-100, 0}, {-100, 50}, {100, -50}, {100, 0}, {100, 50}, {0, -50}, {0, 50}};
    while (warpStreak(f, 0).X1 > 0) {
        g.machine.loop->presentFrame();
        for (int k = 0; k < warpStreakCount; ++k) {
            warpStreak(f, k).X1 += step[k][0];
            warpStreak(f, k).Y1 += step[k][1];
        }
    }
}

void sweepView(Cockpit& f) {
    for (Sprite* s : {&f.earth, &f.tanker, &f.fighterFireFlash, &f.hitFlash, &f.smallExplosion}) s->Visible = false;
    for (Sprite& torpedo : f.torpedoes) torpedo.Visible = false;
    // The fake asteroids are left where they are.
    for (Sprite& rock : f.asteroids) {
        rock.Visible = false;
        rock.Left = -4000;
    }
    for (int i = 0; i < fighterCount; ++i) {
        f.fighterOutlines(i).Visible = false;
        f.fighters(i).Visible = false;
        f.fighterOutlines(i).Left = -4000;
        f.fighters(i).Left = -4000;
        f.outlineLeftWings(i).Visible = false;
        f.outlineRightWings(i).Visible = false;
        f.outlineWingBars(i).Visible = false;
    }
    for (Sprite& star : f.stars) star.Visible = false;
}

void exitWarp(Game& g) {
    Cockpit& f = g.window;
    for (Sprite& star : f.stars) star.Visible = true;
    f.statusLabel.caption = "Exiting Warp Speed";
    announceDamage(g, phrase::exitingWarp);
    for (int k = 0; k < warpStreakCount; ++k) warpStreak(f, k).Visible = false;
}

}  // namespace

void stepWarp(Game& g) {
    Cockpit& f = g.window;
    if (!warpStreak(f, 0).Visible) layOutStreaks(g);
    if (f.warpSecondsLeft == 4) {
        // About a second and a half inside the clock handler: the clock second falling due
        // meanwhile is dropped, not run nested.
        waitSeconds(g, 0.2);
        animateStreaks(g);
    }
    sweepView(f);
    const int before = f.warpSecondsLeft;
    f.warpSecondsLeft = static_cast<std::int16_t>(before - 1);
    if (before == 1) exitWarp(g);
}

}  // namespace sc
