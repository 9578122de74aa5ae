#pragma once
// The phaser's and the droid's parts of the main tick: blinking beam and its hits, the droid's flight and laser.
namespace sc {
struct Game;
void DroidLaserResolution(Game& g);
void DroidMissionStep(Game& g);
void PhaserBlink(Game& g);
void PhaserHits(Game& g);
}  // namespace sc
