#pragma once
// The cockpit: every sprite the player sees, its menus and its window-level state.
#include <cstdint>
#include <vector>

#include "state/Sprite.h"

namespace sc {

struct MenuItem {
    const char* caption = "";
    bool Checked = false;
    bool Enabled = true;
};

// Check marks are the settings: the logic reads them at the moment of use.
struct CockpitMenus {
    MenuItem exitGame{"Exit"};
    MenuItem newGame{"New Game"};
    MenuItem useMouse{"Use Mouse", true};
    MenuItem useJoystick{"Use Joystick", false};
    MenuItem music{"Music", true};
    MenuItem noAsteroids{"No Asteroids", false};
    MenuItem fakeAsteroids{"Fake Asteroids", false};
    MenuItem noFighters{"No Tie Fighters", false};
    MenuItem fakeFighters{"Fake Tie Fighter", false};
    MenuItem voice{"Voice", true};
    MenuItem announceAsteroids{"Announce Aseteroids", true};
    MenuItem announceFighters{"Announce Bogies", true};
    MenuItem announceShields{"Announce Shields", true};
    MenuItem announceDamage{"Announce Damage", true};
};

struct Cockpit {
    Cockpit();

    const char* Caption = "1";
    float Left = 0, Top = 0, Width = 13725, Height = 9405;  // design client area until start-up sizes it

    // Sprites, in the order the window declares them (that order is the initial z-order).
    Sprite upperPanel, lowerPanel;
    Pool<10> asteroids;
    Sprite crosshairUpright, crosshairAcross;
    Pool<20> fighters;
    Sprite fighterFireFlash, smallExplosion, hitFlash, phaserBeam, earth, tanker, blackoutPanel, droid,
        asteroidWarningLamp;
    Sprite gunSight, unusedWallA, unusedWallB, unusedWallC;
    Pool<1> unusedWallD;
    Sprite fighterHitBlot;
    Pool<21> asteroidOutlines;
    Pool<51> stars;
    Pool<7> torpedoes;
    Pool<20> fighterOutlines;
    Sprite heartbeatDot;
    Pool<20> outlineLeftWings, outlineRightWings, outlineWingBars;
    Pool<31> beamLines;
    Sprite scoreLabel, clockLabel, gameOverLabel, mousePadLabel, statusLabel;
    Sprite quitButton;

    CockpitMenus menu;

    // Window-level state. Integer means 16 bits where overflow matters.
    bool gameOver = false;
    std::int16_t shields = 100;
    bool joltActive = false;
    std::int16_t joltTicks = 0;
    std::int16_t blastTicks = 0;
    std::int16_t shipHitTicks = 0;
    std::int16_t impactTicks = 0;
    bool worldMovingDown = false, worldMovingUp = false, worldMovingRight = false, worldMovingLeft = false;
    std::int16_t mouseX = 0, mouseY = 0;  // twips
    double asteroidWidth[21] = {};
    double asteroidHeight[21] = {};
    std::int16_t torpedoSize[7] = {};
    std::int16_t torpedoTop[7] = {};
    double fakeFighterLineWidth[21] = {};
    bool asteroidWarned = false;
    std::int16_t warpSecondsLeft = 0;
    std::int16_t phaserBlinkCount = 0;
    bool refuelling = false;
    bool electricalDamaged = false;
    bool computerDamaged = false;
    std::int16_t savedSpeechRate = 0;
    bool droidOnMission = false;
    bool laserOnFighter = false;
    bool laserOnAsteroid = false;
    std::int16_t laserTickCount = 0;
    std::int16_t laserTargetIndex = 0;
    std::int16_t droidCooldown = 0;

    int zCounter = 0;
    void bringToFront(Sprite& s) { s.z = ++zCounter; }

    // Every sprite, for drawing, hit-testing and digests.
    std::vector<Sprite*> allSprites();
};

// What the slots of the shared pools hold. A fighter slot i owns fighters(i), fighterOutlines(i), the wing
// lines outlineLeftWings..outlineWingBars(i) and the shot beamLines(firstFighterShot + i).
inline constexpr int asteroidCount = 10;  // asteroids and asteroidOutlines 0..9; asteroidOutlines 10..20 are never used
inline constexpr int fighterCount = 20;   // fighters, fighterOutlines, outlineLeftWings..outlineWingBars
inline constexpr int torpedoCount = 7;    // torpedoes
inline constexpr int driftingStarCount = 26;  // stars 0..25 scatter, steer and drift; the rest only show after warp
inline constexpr int warpStreakCount = 8;     // beamLines 0..7
inline constexpr int droidLaserLine = 9;      // beamLines 9; beamLines 8 is never used
inline constexpr int firstFighterShot = 10;   // beamLines 10..30; the tick clears all of them, fighters fire on 10..29
inline constexpr int fighterShotCount = 21;
// Fighter slots by the way they fly in: 0..8 from the left, 9..11 at the centre, 12..19 from the right.
inline constexpr int lastLeftFighter = 8;
inline constexpr int lastCentreFighter = 11;
inline constexpr int deathStarSlot = 10;  // a centre slot with its own picture, pace and bonus

// The slot a fighter or asteroid rule works on: the drawn substitute while its "Fake" item is checked.
Sprite& fighterSlot(Cockpit& f, int i);
Sprite& asteroidSlot(Cockpit& f, int i);
Sprite& warpStreak(Cockpit& f, int k);
Sprite& droidLaser(Cockpit& f);
Sprite& fighterShot(Cockpit& f, int i);  // the shot of fighter slot i, or the i-th spare beyond them

// Image keys of the fighter pictures by slot.
const char* fighterImageFor(int slot);

}  // namespace sc
