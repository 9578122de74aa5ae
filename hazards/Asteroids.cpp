#include "hazards/Asteroids.h"

#include <cmath>

#include "audio/SoundBank.h"
#include "hazards/CockpitJolt.h"
#include "hazards/Draws.h"
#include "hazards/Fighters.h"
#include "hazards/ShipDamage.h"
#include "state/AnnouncerPhrases.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/ScalePicture.h"

namespace sc {

namespace {

// Only the first asteroid of an approach lights the lamp and speaks; with the voice off neither happens.
void warnOfAsteroid(Game& g) {
    Cockpit& f = g.window;
    if (f.asteroidWarned || !f.menu.voice.Checked || !f.menu.announceAsteroids.Checked) return;
    f.asteroidWarned = true;
    f.asteroidWarningLamp.Visible = true;
    g.globals.asteroidWarningBlinks = 20;
    announce(g, phrase::asteroidAhead);
}

float entryTop(Game& g) { return static_cast<float>(std::floor((g.ScreenH - 6000.0) * g.rnd()) + 4000); }

void resetSize(Cockpit& f, int i) {
    f.asteroidWidth[i] = 10;
    f.asteroidHeight[i] = 10;
}

// A fake asteroid keeps its Left: it reappears wherever steering has carried its slot.
void spawnFake(Game& g, int i) {
    Sprite& rock = g.window.asteroidOutlines(i);
    if (rock.Visible || rollUpTo(g, 824) != 2) return;
    warnOfAsteroid(g);
    rock.Top = entryTop(g);
    resetSize(g.window, i);
    rock.Width = rock.Height = 10;
    rock.Visible = true;
}

// Pictures enter over a fixed 23000 twips, whatever the screen width.
void spawnPicture(Game& g, int i) {
    Sprite& rock = g.window.asteroids(i);
    if (rock.Visible || rollUpTo(g, 824) != 6) return;
    warnOfAsteroid(g);
    rock.Top = entryTop(g);
    rock.Left = static_cast<float>(std::floor(g.rnd() * 23000) + 1);
    resetSize(g.window, i);
    restoreAsteroidPicture(g, i);
    rock.Visible = true;
}

bool onScreen(Game& g, const Sprite& s) {
    return s.Left > 0 && s.Left < g.ScreenW - 2000 && s.Top > 0 && s.Top < g.ScreenH - 2000;
}

void strikeShip(Game& g, const Sprite& rock) {
    Cockpit& f = g.window;
    playOnce(g, sndExplosion);
    f.hitFlash.Left = rock.Left - 1000;
    f.hitFlash.Top = rock.Top - 1000;
    f.hitFlash.Visible = true;
    startJolt(f);
    feelStrike(g);
}

}  // namespace

void bringInAsteroids(Game& g) {
    for (int i = 0; i < asteroidCount; ++i)
        skipErrors([&] {
            if (g.window.menu.fakeAsteroids.Checked) spawnFake(g, i);
            else
                spawnPicture(g, i);
        });
}

// Asteroids stand still and grow; each tick one may arrive, striking if it is still on the screen.
void moveAsteroids(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver || g.globals.paused) return;
    for (int i = 0; i < asteroidCount; ++i) {
        const bool fake = f.menu.fakeAsteroids.Checked;
        Sprite& rock = fake ? f.asteroidOutlines(i) : f.asteroids(i);
        if (!rock.Visible) continue;
        f.asteroidHeight[i] += 30;
        f.asteroidWidth[i] += 30;
        if (fake) {
            rock.Width = static_cast<float>(f.asteroidWidth[i]);
            rock.Height = static_cast<float>(f.asteroidHeight[i]);
        } else {
            scalePicture(rock, 1.025);
        }
        const int arrivalLimit = static_cast<int>(std::floor(g.rnd() * 10000)) + 3000;
        if (rock.Width <= arrivalLimit) continue;
        if (onScreen(g, rock)) strikeShip(g, rock);
        resetSize(f, i);
        if (fake) {
            rock.Width = rock.Height = 10;
            rock.Visible = false;
        } else {
            restoreAsteroidPicture(g, i);
            rock.Visible = false;
        }
        f.asteroidWarned = false;
    }
}

}  // namespace sc
