#pragma once
// Destroying a target, shared by the torpedo, the phaser and the droid laser.
namespace sc {

struct Game;
struct Cockpit;
struct Sprite;

// The pieces every weapon puts together in its own order.
void explodeAt(Game& g, const Sprite& target);  // explosion sound, small explosion over the target
// The same over asteroid slot i, statement by statement: a slot past the asteroids (a droid lock
// left on a fighter's index) still sounds and shows the explosion where it last was.
void explodeAtAsteroid(Game& g, int i);
void hideFighter(Cockpit& f, int i);  // a fake fighter takes its three lines with it
void hideAsteroid(Cockpit& f, int i);
void resetAsteroidSize(Game& g, int i);  // back to 10 x 10 twips, the picture to its starting size
void scoreHit(Cockpit& f);               // +100
void deathStarBonus(Game& g);            // +500, status text and the damage announcement

}  // namespace sc
