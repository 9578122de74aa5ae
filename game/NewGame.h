#pragma once
// Starting a new game.
namespace sc {
struct Game;
void startNewGame(Game& g);
}  // namespace sc
