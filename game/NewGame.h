#pragma once
namespace sc {
struct Game;
void NwGame(Game& g);
void ClearAll(Game& g);
}  // namespace sc
