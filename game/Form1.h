#pragma once
// The game window: every sprite, its menus and its window-level state.
#include <cstdint>
#include <vector>

#include "game/Sprite.h"

namespace sc {

struct MenuItem {
    const char* caption = "";
    bool Checked = false;
    bool Enabled = true;
};

// Check marks are the settings: the logic reads them at the moment of use.
struct Form1Menus {
    MenuItem ex{"Exit"};
    MenuItem NGame{"New Game"};
    MenuItem UMouse{"Use Mouse", true};
    MenuItem UJoy{"Use Joystick", false};
    MenuItem Mus{"Music", true};
    MenuItem NoAs{"No Asteroids", false};
    MenuItem FakeA{"Fake Asteroids", false};
    MenuItem NoTie{"No Tie Fighters", false};
    MenuItem FakeTie{"Fake Tie Fighter", false};
    MenuItem SR{"Voice", true};
    MenuItem ANS{"Announce Aseteroids", true};
    MenuItem ANF{"Announce Bogies", true};
    MenuItem ANSH{"Announce Shields", true};
    MenuItem ANND{"Announce Damage", true};
};

struct Form1 {
    Form1();

    const char* Caption = "1";
    float Left = 0, Top = 0, Width = 13725, Height = 9405;  // design client area until start-up sizes it

    // Sprites, in the order the window declares them (that order is the initial z-order).
    Sprite Picture1, Picture2;
    Pool<10> Picture3;
    Sprite Picture4, Picture5;
    Pool<20> Picture6;
    Sprite Picture7, Picture8, Picture9, Picture10, Picture11, Picture12, Picture13, Picture14, Picture16;
    Sprite Image1, Image2, Image3, Image4;
    Pool<1> Image5;
    Sprite Image7;
    Pool<21> Shape1;
    Pool<51> Shape2;
    Pool<7> Shape3;
    Pool<20> Shape4;
    Sprite Shape5;
    Pool<20> Line1, Line2, Line3;
    Pool<31> Line4;
    Sprite Label1, Label2, Label3, Label4, Label5;
    Sprite Command1;

    Form1Menus menu;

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
    bool r2d2OnMission = false;
    bool laserOnFighter = false;
    bool laserOnAsteroid = false;
    std::int16_t laserTickCount = 0;
    std::int16_t laserTargetIndex = 0;
    std::int16_t r2d2Cooldown = 0;

    int zCounter = 0;
    void bringToFront(Sprite& s) { s.z = ++zCounter; }

    // Every sprite, for drawing, hit-testing and digests.
    std::vector<Sprite*> allSprites();
};

// What the slots of the shared pools hold. A fighter slot i owns Picture6(i), Shape4(i), the wing
// lines Line1..Line3(i) and the shot Line4(firstFighterShot + i).
inline constexpr int asteroidCount = 10;  // Picture3 and Shape1 0..9; Shape1 10..20 are never used
inline constexpr int fighterCount = 20;   // Picture6, Shape4, Line1..Line3
inline constexpr int torpedoCount = 7;    // Shape3
inline constexpr int driftingStarCount = 26;  // Shape2 0..25 scatter, steer and drift; the rest only show after warp
inline constexpr int warpStreakCount = 8;      // Line4 0..7
inline constexpr int droidLaserLine = 9;       // Line4 9; Line4 8 is never used
inline constexpr int firstFighterShot = 10;    // Line4 10..30; the tick clears all of them, fighters fire on 10..29
inline constexpr int fighterShotCount = 21;
// Fighter slots by the way they fly in: 0..8 from the left, 9..11 at the centre, 12..19 from the right.
inline constexpr int lastLeftFighter = 8;
inline constexpr int lastCentreFighter = 11;
inline constexpr int deathStarSlot = 10;  // a centre slot with its own picture, pace and bonus

// The slot a fighter or asteroid rule works on: the drawn substitute while its "Fake" item is checked.
Sprite& fighterSlot(Form1& f, int i);
Sprite& asteroidSlot(Form1& f, int i);
Sprite& warpStreak(Form1& f, int k);
Sprite& droidLaser(Form1& f);
Sprite& fighterShot(Form1& f, int i);  // the shot of fighter slot i, or the i-th spare beyond them

// Image keys of the fighter pictures by slot.
const char* fighterImageFor(int slot);

}  // namespace sc
