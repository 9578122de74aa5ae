#include "platform/MenuBarView.h"

#include <imgui.h>

#include "game/Game.h"

namespace sc {

namespace {

struct Entry {
    MenuId id;
    MenuItem CockpitMenus::*item;
};

constexpr Entry gameItems[] = {
    {MenuId::ex, &CockpitMenus::ex},         {MenuId::NGame, &CockpitMenus::NGame}, {MenuId::UMouse, &CockpitMenus::UMouse},
    {MenuId::UJoy, &CockpitMenus::UJoy},     {MenuId::Mus, &CockpitMenus::Mus},     {MenuId::NoAs, &CockpitMenus::NoAs},
    {MenuId::FakeA, &CockpitMenus::FakeA},   {MenuId::NoTie, &CockpitMenus::NoTie}, {MenuId::FakeTie, &CockpitMenus::FakeTie},
};
constexpr Entry voiceItems[] = {
    {MenuId::SR, &CockpitMenus::SR},     {MenuId::ANS, &CockpitMenus::ANS},   {MenuId::ANF, &CockpitMenus::ANF},
    {MenuId::ANSH, &CockpitMenus::ANSH}, {MenuId::ANND, &CockpitMenus::ANND},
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
