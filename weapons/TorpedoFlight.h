#pragma once
// A torpedo's flight once launched: it climbs and shrinks each tick and hits what it passes.
namespace sc {
struct Cockpit;
struct Game;
// Torpedo flight and hits, one step per tick.
void flyTorpedoes(Game& g);
// Twips below the sight's lower edge a torpedo must have passed to hit anything.
float torpedoHitLine(const Cockpit& f);
}  // namespace sc
