#pragma once
// A fighter's approach, tick by tick: it grows, drifts with the view, fires, and rams the ship.
namespace sc {
struct Game;
void moveLeftFighter(Game& g, int i);    // slots 0..8
void moveCentreFighter(Game& g, int i);  // slots 9..11
void moveRightFighter(Game& g, int i);   // slots 12..19
}  // namespace sc
