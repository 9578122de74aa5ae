#pragma once
// The gun: an instant hit test under the sight.
namespace sc {
struct Game;
// Callers play the gun sound and check gunDamaged.
void fireGun(Game& g);
}  // namespace sc
