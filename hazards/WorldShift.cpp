/*
 * Moves the sprites for one step of steering and notes the direction in the cockpit's flags.
 * shiftWorld picks which sprites take part, moveSprite changes the one coordinate the direction
 * concerns, and setWorldMoving records it. The flags stay set until an opposite move or
 * clearWorldMoving resets them.
 */
#include "hazards/WorldShift.h"

#include "state/Game.h"

namespace sc {

namespace {

bool horizontal(WorldMove dir) { return dir == WorldMove::Right || dir == WorldMove::Left; }

// Touches only the pair of flags on its own axis, so Right followed by Up leaves both
// worldMovingRight and worldMovingUp set.
void setWorldMoving(Cockpit& f, WorldMove dir) {
    switch (dir) {
        case WorldMove::Right: f.worldMovingRight = true, f.worldMovingLeft = false; break;
        case WorldMove::Left: f.worldMovingRight = false, f.worldMovingLeft = true; break;
        case WorldMove::Up: f.worldMovingDown = false, f.worldMovingUp = true; break;
        case WorldMove::Down: f.worldMovingDown = true, f.worldMovingUp = false; break;
    }
}

}  // namespace

void clearWorldMoving(Cockpit& f) {
    f.worldMovingDown = f.worldMovingUp = f.worldMovingRight = f.worldMovingLeft = false;
}

void moveSprite(Sprite& s, WorldMove dir, double amount) {
    switch (dir) {
        case WorldMove::Right: s.Left = static_cast<float>(s.Left + amount); break;
        case WorldMove::Left: s.Left = static_cast<float>(s.Left - amount); break;
        case WorldMove::Down: s.Top = static_cast<float>(s.Top + amount); break;
        case WorldMove::Up: s.Top = static_cast<float>(s.Top - amount); break;
    }
}

void shiftWorld(Cockpit& f, int i, WorldMove dir, double amount) {
    if (i < asteroidCount) {
        moveSprite(asteroidSlot(f, i), dir, amount);
        // Runs once per asteroid slot, so stars and torpedoes travel 100 twips per call whatever the deflection.
        for (int s = 0; s < driftingStarCount; ++s) moveSprite(f.stars(s), dir, 10);
        // Torpedoes join sideways shifts only; Up and Down leave them where they are.
        if (horizontal(dir))
            for (Sprite& torpedo : f.torpedoes)
                if (torpedo.Visible) moveSprite(torpedo, dir, 10);
        setWorldMoving(f, dir);
    }
    // Reached for asteroid slots too, so i must be valid for fighterSlot in both cases.
    Sprite& fighter = fighterSlot(f, i);
    if (fighter.Visible) moveSprite(fighter, dir, amount);
}

}  // namespace sc
