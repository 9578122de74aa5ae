#pragma once
// What a hit does to the ship: shields, damaged systems, destruction.
namespace sc {
struct Game;
struct DamageRow;
// Runs while the hit flash is up; true when the ship was destroyed.
bool takeShipHits(Game& g);
// One row of the damage table, as a resolved hit whose roll chose it applies it.
void applyDamage(Game& g, const DamageRow& row);
// A ram or an asteroid has struck: the pad in the player's hands shakes, the game is unchanged.
void feelStrike(Game& g);
}  // namespace sc
