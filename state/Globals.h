#pragma once
// Module-level globals shared by every window.
#include <cstdint>

namespace sc {

struct Levels {
    // Hundredths of a dB of attenuation (0 = not set until the sound bank stores a default),
    // except levelComputer: the speech volume 0..100.
    std::int16_t levelTheme = 0, levelCantina = 0, levelGuns = 0, levelPhaser = 0, levelTorpedo = 0, levelExplosion = 0,
                 levelFighter = 0, levelComputer = 0, levelDroid = 0;
};

struct Globals {
    bool gunDamaged = false, torpedoDamaged = false, phaserDamaged = false, navigationDamaged = false;
    bool paused = false;
    bool joystickBlocked = false;
    std::int16_t asteroidWarningBlinks = 0;
    Levels levels;

    std::int32_t joystickId = 0;
    std::uint32_t joyRecordX = 0, joyRecordY = 0, joyRecordButtons = 0;  // the position record, kept for the run
    std::int32_t joyX = 0, joyY = 0;
    bool joyButtons[16] = {};
    std::uint32_t joyRestX = 0, joyRestY = 0;  // rest position captured at start-up
    bool torpedoButtonHeld = false, droidButtonHeld = false, phaserButtonHeld = false, gunButtonHeld = false;

    std::int32_t speakFlags = 0;
    // Counts new games, so that what belongs to an ended one can tell it is out of date.
    std::uint32_t gamesStarted = 0;
};

}  // namespace sc
