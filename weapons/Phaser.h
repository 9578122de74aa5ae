#pragma once
// Firing the phaser beam.
namespace sc {
struct Game;
// Show the phaser beam for ten ticks of blinking.
void firePhaser(Game& g);
}  // namespace sc
