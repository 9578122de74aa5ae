#include "platform/MenuBarView.h"

#include <imgui.h>

#include "game/Game.h"

namespace sc {

namespace {

struct Entry {
    MenuId id;
    MenuItem Form1Menus::*item;
};

constexpr Entry gameItems[] = {
    {MenuId::ex, &Form1Menus::ex},         {MenuId::NGame, &Form1Menus::NGame}, {MenuId::UMouse, &Form1Menus::UMouse},
    {MenuId::UJoy, &Form1Menus::UJoy},     {MenuId::Mus, &Form1Menus::Mus},     {MenuId::NoAs, &Form1Menus::NoAs},
    {MenuId::FakeA, &Form1Menus::FakeA},   {MenuId::NoTie, &Form1Menus::NoTie}, {MenuId::FakeTie, &Form1Menus::FakeTie},
};
constexpr Entry voiceItems[] = {
    {MenuId::SR, &Form1Menus::SR},     {MenuId::ANS, &Form1Menus::ANS},   {MenuId::ANF, &Form1Menus::ANF},
    {MenuId::ANSH, &Form1Menus::ANSH}, {MenuId::ANND, &Form1Menus::ANND},
};

template <std::size_t N>
void drawItems(Game& g, const Entry (&entries)[N], const std::function<void(MenuId)>& choose) {
    for (const Entry& e : entries) {
        const MenuItem& item = g.window.menu.*(e.item);
        if (ImGui::MenuItem(item.caption, nullptr, item.Checked, item.Enabled)) choose(e.id);
    }
}

}  // namespace

void drawMenuBar(Game& g, const std::function<void(MenuId)>& choose) {
    if (!ImGui::BeginMainMenuBar()) return;
    if (ImGui::BeginMenu("Game")) {
        drawItems(g, gameItems, choose);
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Voice Commands")) {
        drawItems(g, voiceItems, choose);
        ImGui::EndMenu();
    }
    // Menu-bar entries without a drop-down act at once, like buttons.
    // A paused game says so where the player looks, without covering the view: "Pause" lit.
    const bool paused = g.globals.paused;
    if (paused) ImGui::PushStyleColor(ImGuiCol_Header, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    if (ImGui::MenuItem("Pause", nullptr, paused)) choose(MenuId::PP);
    if (paused) ImGui::PopStyleColor();
    if (ImGui::MenuItem("TTS Setup")) choose(MenuId::TTS);
    if (ImGui::MenuItem("Set Volumes")) choose(MenuId::SetV);
    if (ImGui::MenuItem("Help")) choose(MenuId::Hlp);
    ImGui::EndMainMenuBar();
}

}  // namespace sc
