#pragma once
// The game's sounds step back while the announcer speaks, so the voice carries over explosions.

namespace sc {

struct Game;

// How far the whole mix of the game's sounds is lowered while the voice is on the air: enough
// for the voice to stand out and for voice and sounds together to stay under full scale.
constexpr int announcerDucking = -600;  // hundredths of a dB

// Follow the announcer's speaking state; the device is told only of a change.
void duckForAnnouncer(Game& g, bool speaking);

}  // namespace sc
