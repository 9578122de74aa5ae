#pragma once
// The ship has no position: steering moves the world the other way.
namespace sc {

struct Game;
struct Cockpit;
struct Sprite;

// The direction the objects move (Left/Top grow for Right/Down).
enum class WorldMove { Right, Left, Up, Down };

void clearWorldMoving(Cockpit& f);
// Amounts are worked out in double and land in the single-precision position.
void moveSprite(Sprite& s, WorldMove dir, double amount);
// One steering test that held for slot i: asteroid slot i (hidden or not) and, for an asteroid slot, the
// stars and in-flight torpedoes move with it; fighter slot i moves only while it is visible.
void shiftWorld(Cockpit& f, int i, WorldMove dir, double amount);

}  // namespace sc
