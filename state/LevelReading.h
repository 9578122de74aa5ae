#pragma once
// How a sound level reads to the player: decibels from full loudness, the same unit on every bar.
#include <string>

namespace sc {

// What a level's number means.
enum class LevelScale {
    Attenuation,   // hundredths of a dB below full volume (0 loudest, -4000 = 40 dB quieter)
    SpeechVolume,  // the voice's volume, 0..100 percent of its full amplitude
};

// Decibels from full loudness (0 or below); minus infinity for a silenced voice.
double levelDecibels(LevelScale scale, int value);
// The level as the dialog shows it: "0 dB", "-20 dB", "-39.97 dB", "-6.02 dB", or "off".
std::string levelReading(LevelScale scale, int value);

}  // namespace sc
