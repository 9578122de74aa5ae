#pragma once
// The player's commands: keys, mouse buttons and menu items, and quitting.
#include "state/Menus.h"

namespace sc {
struct Game;
struct Sprite;

// Keys typed on the window or any element (lower case only).
void onKeyTyped(Game& g, int keyAscii);
// A mouse button pressed over `element` (nullptr: the window itself) at element-relative twips.
// button: 1 left, 2 right, 4 middle.
void onMouseDownOver(Game& g, Sprite* element, int button, int shift, float x, float y);
void onMenuClicked(Game& g, MenuId item);
// The player left the game window (minimised, hidden, or another window took the focus): the game
// pauses as "p" pauses it, and only the player resumes it. A game already over, or already paused,
// is left as it is: leaving never resumes.
void playerLeftWindow(Game& g);
// Every quitting route: the unload handler runs first, then the program ends.
[[noreturn]] void endProgram(Game& g);
}  // namespace sc
