#pragma once
// Repairing the ship's damaged systems.
namespace sc {
struct Game;
// Repair every damaged system, in a fixed order; each repair reports itself.
void repairAllSystems(Game& g);
}  // namespace sc
