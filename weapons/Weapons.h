#pragma once
namespace sc {
struct Game;
// The gun: an instant hit test under the sight. Callers play the gun sound and check gunDamaged.
void ShootIt(Game& g);
// Launch a torpedo into the lowest free slot; the tick flies it.
void FireRocket(Game& g);
// Show the phaser beam for ten ticks of blinking.
void ShootPhaser(Game& g);
// Aim the droid's laser at the first visible target, asteroid i before fighter i.
void SendLaser(Game& g);
}  // namespace sc
