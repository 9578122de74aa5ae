#pragma once
// A fighter's approach, tick by tick: it grows, drifts with the view, fires, and rams the ship.
namespace sc {
struct Game;
void MoveTieFighter(Game& g, int i);   // slots 0..8
void MoveTieFighter2(Game& g, int i);  // slots 9..11
void MoveTiefighter1(Game& g, int i);  // slots 12..19
}  // namespace sc
