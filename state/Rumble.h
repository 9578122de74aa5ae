#pragma once
// The shake a strike on the ship gives the player's hands: felt, never read back by the game.
namespace sc {

struct Rumble {
    virtual ~Rumble() = default;
    // A ram or an asteroid has just struck the ship.
    virtual void shipStruck() = 0;
};

}  // namespace sc
