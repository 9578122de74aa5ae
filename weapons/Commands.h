#pragma once
// The player's commands: keys, mouse buttons and menu items, and quitting.
#include "game/Menus.h"

namespace sc {
struct Game;
struct Sprite;

// Keys typed on the window or any element (lower case only).
void KyDown(Game& g, int keyAscii);
// A mouse button pressed over `element` (nullptr: the window itself) at element-relative twips.
// button: 1 left, 2 right, 4 middle.
void MouseDownOn(Game& g, Sprite* element, int button, int shift, float x, float y);
void MenuClick(Game& g, MenuId item);
// Every quitting route: the unload handler runs first, then the program ends.
[[noreturn]] void EndProgram(Game& g);
}  // namespace sc
