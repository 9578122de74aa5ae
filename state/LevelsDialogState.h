#pragma once
// The levels dialog "Set Levels": exists only while open.
#include <array>
#include <cstdint>

#include "state/Globals.h"
#include "state/LevelReading.h"

namespace sc {

// One vertical bar of the dialog with its caption label (twips in the dialog's client area).
struct LevelBar {
    const char* caption;
    std::int16_t Levels::*level;
    int top, bottom;  // values at the ends: the top is always the loudest
    LevelScale scale;
    float left;
    float labelLeft, labelWidth;
};

inline constexpr float levelsDialogWidth = 6075, levelsDialogHeight = 3195;
inline constexpr float barTop = 840, barWidth = 255, barHeight = 1935;
inline constexpr float labelTop = 480, labelHeight = 255;
inline constexpr float closeLeft = 3720, closeTop = 2880, closeWidth = 855, closeHeight = 255;

// Left to right. The settings file keeps the levels in this order too, one line each after the
// menu and voice lines, so a bar added here is saved and read back without more ado.
inline constexpr std::array<LevelBar, 9> levelBars{{
    {"Theme", &Levels::levelTheme, 0, -4000, LevelScale::Attenuation, 240, 120, 615},
    {"Cantina", &Levels::levelCantina, 0, -4000, LevelScale::Attenuation, 840, 720, 615},
    {"Guns", &Levels::levelGuns, 0, -4000, LevelScale::Attenuation, 1440, 1440, 495},
    {"Phaser", &Levels::levelPhaser, 0, -4000, LevelScale::Attenuation, 2040, 1920, 615},
    {"Torpedo", &Levels::levelTorpedo, 0, -4000, LevelScale::Attenuation, 2640, 2520, 615},
    {"Explosion", &Levels::levelExplosion, 0, -4000, LevelScale::Attenuation, 3360, 3240, 615},
    {"Tie", &Levels::levelFighter, 0, -4000, LevelScale::Attenuation, 4080, 4080, 375},
    {"Computer", &Levels::levelComputer, 100, 0, LevelScale::SpeechVolume, 4680, 4440, 735},
    {"R2D2", &Levels::levelDroid, 0, -4000, LevelScale::Attenuation, 5280, 5280, 495},
}};

struct LevelsDialogState {
    bool loaded = false;
    bool Visible = false;
    // Bar n at index n-1. A freshly loaded dialog starts with every bar at 0.
    std::int16_t bars[levelBars.size()] = {};
};

}  // namespace sc
