// The "Set Levels" dialog drawn with ImGui from the core's Form2 state.
#include <imgui.h>

#include <algorithm>
#include <string>

#include "audio/Form2.h"
#include "audio/LevelsDialog.h"
#include "game/ErrorPolicy.h"
#include "game/Game.h"
#include "platform/Views.h"

namespace sc {

namespace {

// The captions were sized for a small dialog font: shrink ours until each fits its label.
float captionScale(float pixelsPerTwip) {
    float scale = 1;
    for (const LevelBar& bar : levelBars) {
        const float text = ImGui::CalcTextSize(bar.caption).x;
        if (text > 0) scale = std::min(scale, bar.labelWidth * pixelsPerTwip / text);
    }
    return scale;
}

}  // namespace

void drawLevelsDialog(Game& g, float pixelsPerTwip) {
    if (!g.form2.Visible) return;
    const float s = pixelsPerTwip;
    auto at = [s](float left, float top) {
        const ImVec2 origin = ImGui::GetCursorStartPos();
        ImGui::SetCursorPos(ImVec2(origin.x + left * s, origin.y + top * s));
    };

    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Appearing, ImVec2(0.5f, 0.5f));
    ImGui::SetNextWindowContentSize(ImVec2(levelsDialogWidth * s, levelsDialogHeight * s));
    ImGui::SetNextWindowBgAlpha(1);  // a dialog, not an overlay: the playfield does not show through
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    bool open = true;
    const bool shown = ImGui::Begin("Set Levels", &open,
                                    ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar);
    ImGui::PopStyleVar();
    if (shown) {
        ImGui::SetWindowFontScale(1);
        ImGui::SetWindowFontScale(captionScale(s));
        for (std::size_t i = 0; i < levelBars.size(); ++i) {
            const LevelBar& bar = levelBars[i];
            at(bar.labelLeft, labelTop);
            ImGui::TextUnformatted(bar.caption);

            // A level from an edited settings file may lie outside the bar: show it at the end.
            const int low = std::min(bar.top, bar.bottom), high = std::max(bar.top, bar.bottom);
            int value = std::clamp<int>(g.form2.VScroll[i], low, high);
            at(bar.left, barTop);
            const std::string id = "##bar" + std::to_string(i + 1);
            // ImGui puts the larger value at the top, which is the loudest end of every bar.
            if (ImGui::VSliderInt(id.c_str(), ImVec2(barWidth * s, barHeight * s), &value, low, high, "")) {
                const int n = static_cast<int>(i) + 1;
                runHandler([&] { VScroll_Change(g, n, value); });
            }
        }
        at(closeLeft, closeTop);
        if (ImGui::Button("Close", ImVec2(closeWidth * s, closeHeight * s))) open = false;
    }
    ImGui::End();
    if (!open) runHandler([&] { unloadLevelsDialog(g); });
}

}  // namespace sc
