#pragma once
// The game window's menu bar, drawn with ImGui.
#include <functional>
#include <string>

#include "state/Menus.h"

namespace sc {
struct Game;
// The game window's menu bar; a chosen item is handed to `choose` (run after the frame). A replay
// may hold one of its menus open, named by `heldOpen`, and says so in `caption` at the bar's right
// end (in the bar, so a still bar is still copied whole).
void drawMenuBar(Game& g, const std::function<void(MenuId)>& choose, const std::string& heldOpen = {},
                 const std::string& caption = {});
}  // namespace sc
