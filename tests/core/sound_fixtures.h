#pragma once
// Run-directory contents for the sound tests: the eight sound files and a settings file.
#include <array>
#include <string>

#include "tests/fakes/Fakes.h"

namespace sc {

inline constexpr std::array<const char*, 8> soundFileNames{
    "shotgun.wav", "explosion1.wav", "rpg.wav", "starwars.wav", "rpg1.wav", "Phaserxx.wav", "cantina.wav", "r2d2.wav"};

// The recording device never reads them; only their presence matters to the bank.
inline void writeSoundFiles(fakes::FakeMachine& m, const std::string& except = "") {
    for (const char* name : soundFileNames) {
        if (name != except) m.writeFile(name, "RIFF");
    }
}

// A whole settings file: defaults for the check marks, then the nine levels in file order
// (Theme, Cantina, Guns, Phaser, Torpedo, Explosion, Tie, Computer, R2D2).
inline std::string settingsText(bool music, const std::array<int, 9>& levels) {
    std::string text = "TRUE\n";
    text += music ? "TRUE\n" : "FALSE\n";
    text += "FALSE\nFALSE\nFALSE\nFALSE\nTRUE\nTRUE\nTRUE\nTRUE\n\"\"\n 0\n 0\nTRUE\n";
    for (int level : levels) text += std::to_string(level) + "\n";
    return text;
}

}  // namespace sc
