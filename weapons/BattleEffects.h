#pragma once
// Clearing the view of every hazard and effect, when a game ends or the ship leaves to refuel.
namespace sc {
struct Game;
struct Cockpit;
// Every fighter and asteroid off the view, the asteroids back to their starting size.
void clearFighters(Cockpit& f);
void clearAsteroids(Game& g);
// Empties the view; the score, clock, shields, game-over state and weapon damage stay.
void clearBattleEffects(Game& g);
}  // namespace sc
