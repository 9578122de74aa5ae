#pragma once
// The phaser's and the droid's parts of the main tick: blinking beam and its hits, the droid's flight and laser.
namespace sc {
struct Game;
void resolveDroidLaser(Game& g);
void stepDroidMission(Game& g);
void blinkPhaser(Game& g);
void resolvePhaserHits(Game& g);
}  // namespace sc
