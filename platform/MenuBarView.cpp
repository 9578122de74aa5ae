/*
 * Draws the menu bar afresh each frame from the game's current menu state and reports a click
 * through choose, changing no game state itself. The two drop-downs come from tables that pair an
 * id with a menu field, drawn by one shared loop; the remaining entries are written out one by
 * one.
 */
#include "platform/MenuBarView.h"

#include <imgui.h>

#include "state/Game.h"

namespace sc {

namespace {

struct Entry {
    MenuId id;
    // A pointer to member, so the constant tables need no Game and the item is looked up in the
    // one being drawn.
    MenuItem CockpitMenus::*item;
};

constexpr Entry gameItems[] = {
    {MenuId::exitGame, &CockpitMenus::exitGame},
    {MenuId::newGame, &CockpitMenus::newGame},
    {MenuId::useMouse, &CockpitMenus::useMouse},
    {MenuId::useJoystick, &CockpitMenus::useJoystick},
    {MenuId::music, &CockpitMenus::music},
    {MenuId::noAsteroids, &CockpitMenus::noAsteroids},
    {MenuId::fakeAsteroids, &CockpitMenus::fakeAsteroids},
    {MenuId::noFighters, &CockpitMenus::noFighters},
    {MenuId::fakeFighters, &CockpitMenus::fakeFighters},
};
constexpr Entry voiceItems[] = {
    {MenuId::voice, &CockpitMenus::voice},
    {MenuId::announceAsteroids, &CockpitMenus::announceAsteroids},
    {MenuId::announceFighters, &CockpitMenus::announceFighters},
    {MenuId::announceShields, &CockpitMenus::announceShields},
    {MenuId::announceDamage, &CockpitMenus::announceDamage},
};

template <std::size_t N>
void drawItems(Game& g, const Entry (&entries)[N], const std::function<void(MenuId)>& choose) {
    for (const Entry& e : entries) {
        const MenuItem& item = g.window.menu.*(e.item);
        // The tick is passed by value: ImGui shows it but cannot flip it, so it changes only when
        // Checked does.
        if (ImGui::MenuItem(item.caption, nullptr, item.Checked, item.Enabled)) choose(e.id);
    }
}

}  // namespace

void drawMenuBar(Game& g, const std::function<void(MenuId)>& choose, const std::string& heldOpen,
                 const std::string& caption) {
    if (!ImGui::BeginMainMenuBar()) return;
    // ImGui derives a popup's id from its label, so these names must match the BeginMenu calls
    // below. A held menu that gets closed is opened again on the next frame; any other name opens
    // nothing.
    for (const char* menu : {"Game", "Voice Commands"})
        if (heldOpen == menu && !ImGui::IsPopupOpen(menu)) ImGui::OpenPopup(menu);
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
    // The local copy decides both push and pop, so the colour stack stays balanced even if choose
    // changes the pause in between.
    if (paused) ImGui::PushStyleColor(ImGuiCol_Header, ImGui::GetStyleColorVec4(ImGuiCol_ButtonActive));
    if (ImGui::MenuItem("Pause", nullptr, paused)) choose(MenuId::pause);
    if (paused) ImGui::PopStyleColor();
    if (ImGui::MenuItem("TTS Setup")) choose(MenuId::speechSetup);
    if (ImGui::MenuItem("Set Volumes")) choose(MenuId::setVolumes);
    if (ImGui::MenuItem("Help")) choose(MenuId::help);
    if (!caption.empty()) {
        const float width = ImGui::CalcTextSize(caption.c_str()).x + ImGui::GetStyle().ItemSpacing.x * 2;
        // Measured from the bar's left edge: a bar 1000 pixels wide with a 200 pixel text and
        // spacing of 8 starts it at 784.
        ImGui::SameLine(ImGui::GetWindowWidth() - width);
        ImGui::TextColored(ImVec4(1.0f, 0.78f, 0.27f, 1.0f), "%s", caption.c_str());
    }
    ImGui::EndMainMenuBar();
}

}  // namespace sc
