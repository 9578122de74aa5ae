#pragma once
namespace sc {
struct Game;
void MoveObj(Game& g);
void AsteroidAppearance(Game& g);
}  // namespace sc
