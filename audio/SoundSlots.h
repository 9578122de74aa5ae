#pragma once
// Which file fills each slot, which level drives it, and the two pools of four.
#include <array>
#include <cstdint>

#include "audio/SoundBank.h"
#include "state/Globals.h"

namespace sc {

struct SlotInfo {
    const char* file;
    std::int16_t Levels::*level;
    std::int16_t defaultLevel;  // hundredths of a dB, used while the level is 0 ("not set")
};

// Index 0 is unused so that the table reads by slot number.
inline constexpr std::array<SlotInfo, lastLoadedSlot + 1> slotTable{{
    {nullptr, nullptr, 0},
    {"shotgun.wav", &Levels::levelGuns, -1600},
    {"shotgun.wav", &Levels::levelGuns, -1600},
    {"shotgun.wav", &Levels::levelGuns, -1600},
    {"shotgun.wav", &Levels::levelGuns, -1600},
    {"explosion1.wav", &Levels::levelExplosion, -1600},
    {"rpg.wav", &Levels::levelTorpedo, -1600},
    {"starwars.wav", &Levels::levelTheme, -2000},
    {"rpg1.wav", &Levels::levelFighter, -500},
    {"rpg.wav", &Levels::levelTorpedo, -1600},
    {"rpg.wav", &Levels::levelTorpedo, -1600},
    {"rpg.wav", &Levels::levelTorpedo, -1600},
    {"Phaserxx.wav", &Levels::levelPhaser, -1600},
    {"cantina.wav", &Levels::levelCantina, -1000},
    {"r2d2.wav", &Levels::levelDroid, -1000},
}};

// Voices in the order a pool tries them.
inline constexpr std::array<int, 4> gunPool{sndGun1, sndGun2, sndGun3, sndGun4};
inline constexpr std::array<int, 4> torpedoPool{sndTorpedo1, sndTorpedo2, sndTorpedo3, sndTorpedo4};

}  // namespace sc
