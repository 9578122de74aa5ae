#pragma once
// The game window's menu bar, drawn with ImGui.
#include <functional>

#include "state/Menus.h"

namespace sc {
struct Game;
// The game window's menu bar; a chosen item is handed to `choose` (run after the frame).
void drawMenuBar(Game& g, const std::function<void(MenuId)>& choose);
}  // namespace sc
