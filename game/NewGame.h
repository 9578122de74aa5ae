#pragma once
// Starting a new game, and clearing the view of every hazard and effect.
namespace sc {
struct Game;
void startNewGame(Game& g);
void clearBattleEffects(Game& g);
}  // namespace sc
