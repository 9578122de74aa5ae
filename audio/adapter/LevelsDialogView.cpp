// The "Set Levels" dialog drawn with ImGui from the core's LevelsDialogState state.
#include "audio/adapter/LevelsDialogView.h"

#include <SDL_keycode.h>
#include <imgui.h>

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <string>

#include "desktop/KeyTaps.h"
#include "game/LevelsDialog.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/LevelReading.h"
#include "state/LevelsDialogState.h"

namespace sc {

namespace {

// A row under the bars for their readings; the Close button moves down by it.
constexpr float valueRowHeight = 300;
// The closest two bars stand this far apart, and the widest reading they must hold side by side.
constexpr float narrowestBarSpacing = 600;
constexpr const char* widestReading = "-88.88 dB";

// Page Up / Page Down: a decibel on the attenuation bars, a tenth of the speech volume's range.
int largeStep(const LevelBar& bar) { return std::abs(bar.top - bar.bottom) >= 1000 ? 100 : 10; }

// The arrows and Page keys move the bar that last had the pointer's click, toward the top
// (louder) with Up and Page Up; nothing when none of them came. Each tap is held to the bar's
// ends on its own, in the order the taps came: a slow frame can gather a Page Down to the end and
// the Up after it, and summed first the Up would vanish into the clamp.
std::optional<int> keyStepped(const LevelBar& bar, int from, int low, int high) {
    const int louder = bar.top > bar.bottom ? 1 : -1;
    std::optional<int> value;
    for (const int key : keyTapsInOrder()) {
        int step = 0;
        switch (key) {
            case SDLK_UP: step = 1; break;
            case SDLK_DOWN: step = -1; break;
            case SDLK_PAGEUP: step = largeStep(bar); break;
            case SDLK_PAGEDOWN: step = -largeStep(bar); break;
            default: continue;
        }
        value = std::clamp(value.value_or(from) + louder * step, low, high);
    }
    return value;
}

}  // namespace

float levelsDialogScale(float pixelsPerTwip) {
    // The design's captions were sized for a small dialog font: the dialog grows until each of
    // ours fits its label at the ordinary font size.
    float scale = pixelsPerTwip;
    for (const LevelBar& bar : levelBars) scale = std::max(scale, ImGui::CalcTextSize(bar.caption).x * 1.1f / bar.labelWidth);
    return std::max(scale, ImGui::CalcTextSize(widestReading).x * 1.1f / narrowestBarSpacing);
}

void drawLevelsDialog(Game& g, float pixelsPerTwip, const std::function<void()>& close) {
    if (!g.levelsDialog.Visible) return;
    const float s = levelsDialogScale(pixelsPerTwip);
    auto at = [s](float left, float top) {
        const ImVec2 origin = ImGui::GetCursorStartPos();
        ImGui::SetCursorPos(ImVec2(origin.x + left * s, origin.y + top * s));
    };
    auto centredText = [&](const char* text, float centre, float top) {
        at(centre - ImGui::CalcTextSize(text).x / s / 2, top);
        ImGui::TextUnformatted(text);
    };

    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowContentSize(ImVec2(levelsDialogWidth * s, (levelsDialogHeight + valueRowHeight) * s));
    ImGui::SetNextWindowBgAlpha(1);  // a dialog, not an overlay: the playfield does not show through
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    bool open = true;
    const bool shown = ImGui::Begin(levelsDialogTitle, &open,
                                    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar);
    ImGui::PopStyleVar();
    if (shown) {
        const ImGuiID focusKey = ImGui::GetID("##focusedbar");
        ImGuiStorage* storage = ImGui::GetStateStorage();
        int focused = storage->GetInt(focusKey, -1);
        for (std::size_t i = 0; i < levelBars.size(); ++i) {
            const LevelBar& bar = levelBars[i];
            const int n = static_cast<int>(i) + 1;
            centredText(bar.caption, bar.labelLeft + bar.labelWidth / 2, labelTop);

            // A level from an edited settings file may lie outside the bar: show it at the end.
            const int low = std::min(bar.top, bar.bottom), high = std::max(bar.top, bar.bottom);
            int value = std::clamp<int>(g.levelsDialog.bars[i], low, high);
            at(bar.left, barTop);
            const std::string id = "##bar" + std::to_string(n);
            // ImGui puts the larger value at the top, which is the loudest end of every bar.
            bool changed = ImGui::VSliderInt(id.c_str(), ImVec2(barWidth * s, barHeight * s), &value, low, high, "");
            if (ImGui::IsItemActivated()) focused = static_cast<int>(i);
            if (focused == static_cast<int>(i) && ImGui::IsWindowFocused()) {
                ImGui::GetWindowDrawList()->AddRect(ImGui::GetItemRectMin(), ImGui::GetItemRectMax(),
                                                    ImGui::GetColorU32(ImGuiCol_NavHighlight));
                if (const std::optional<int> stepped = keyStepped(bar, g.levelsDialog.bars[i], low, high)) {
                    value = *stepped;
                    changed = value != g.levelsDialog.bars[i];
                }
            }
            if (changed) runHandler([&] { levelBarChanged(g, n, value); });

            centredText(levelReading(bar.scale, g.levelsDialog.bars[i]).c_str(), bar.left + barWidth / 2,
                        barTop + barHeight + 40);
        }
        storage->SetInt(focusKey, focused);
        at(closeLeft, closeTop + valueRowHeight);
        if (ImGui::Button("Close", ImVec2(closeWidth * s, closeHeight * s))) open = false;
    }
    ImGui::End();
    if (!open) runHandler([&] { close ? close() : unloadLevelsDialog(g); });
}

}  // namespace sc
