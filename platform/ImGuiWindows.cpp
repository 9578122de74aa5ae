#include "platform/ImGuiWindows.h"

#include <imgui.h>
#include <imgui_internal.h>

#include <string_view>

namespace sc {

bool keyboardInOurWindow() {
    // The public IsWindowFocused answers only inside a window's own Begin/End; the navigation
    // window, its root and their flags say it for all our windows at once.
    const ImGuiWindow* focused = ImGui::GetCurrentContext()->NavWindow;
    const ImGuiWindow* root = focused ? focused->RootWindow : nullptr;
    while (root && (root->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_ChildMenu)) && root->ParentWindow)
        root = root->ParentWindow->RootWindow;
    return root && focused->Active && !root->IsFallbackWindow && std::string_view(root->Name) != "##MainMenuBar" &&
           !(root->Flags & (ImGuiWindowFlags_Popup | ImGuiWindowFlags_ChildMenu));
}

std::vector<ScreenRect> drawnWindows() {
    // WantCaptureMouse learns of a pointer over a window only at the next frame; a click arriving
    // with the move onto a menu needs the rectangles themselves, which only the window list has.
    std::vector<ScreenRect> rects;
    for (const ImGuiWindow* w : ImGui::GetCurrentContext()->Windows)
        if (w->Active && !w->Hidden && !w->IsFallbackWindow)
            rects.push_back({w->Pos.x, w->Pos.y, w->Pos.x + w->Size.x, w->Pos.y + w->Size.y});
    return rects;
}

bool closeOpenMenus() {
    ImGuiContext& g = *ImGui::GetCurrentContext();
    if (g.OpenPopupStack.Size == 0) return false;
    ImGui::ClosePopupToLevel(0, true);
    return true;
}

bool inFrontOf(const char* a, const char* b) {
    // The window list runs from the back to the front.
    const ImGuiWindow* wa = ImGui::FindWindowByName(a);
    const ImGuiWindow* wb = ImGui::FindWindowByName(b);
    if (!wa || !wb) return wa != nullptr;
    const auto& windows = ImGui::GetCurrentContext()->Windows;
    return windows.index_from_ptr(windows.find(const_cast<ImGuiWindow*>(wa))) >
           windows.index_from_ptr(windows.find(const_cast<ImGuiWindow*>(wb)));
}

}  // namespace sc
