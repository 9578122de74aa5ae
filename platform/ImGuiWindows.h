#pragma once
// What ImGui knows of its windows that it does not publish: which one has the keys, where each was drawn.
#include <vector>

namespace sc {

struct ScreenRect {
    float x0, y0, x1, y1;
    bool contains(float x, float y) const { return x >= x0 && x < x1 && y >= y0 && y < y1; }
};

// Keys typed now belong to one of our windows (or anything inside it, or a menu of its own),
// not to the game: only the game window's menu bar and its menus leave them to the game.
// Called after the frame's windows were drawn, before ImGui::Render.
bool keyboardInOurWindow();
// Where the menus and dialogs of the frame just rendered lie, in pixels.
std::vector<ScreenRect> drawnWindows();
// Closes every open menu and drop-down list; false when none was open. Between frames only.
bool closeOpenMenus();
// Window `a` was drawn in front of window `b` (by their titles) in the frame just rendered.
bool inFrontOf(const char* a, const char* b);

}  // namespace sc
