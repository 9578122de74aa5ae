#pragma once
// A torpedo's flight once launched: it climbs and shrinks each tick and hits what it passes.
namespace sc {
struct Form1;
struct Game;
// Torpedo flight and hits, one step per tick.
void TorpedoFlight(Game& g);
// Twips below the sight's lower edge a torpedo must have passed to hit anything.
float torpedoHitLine(const Form1& f);
}  // namespace sc
