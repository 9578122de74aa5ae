// The "Text To Speech" window drawn with ImGui from the core's SpeechWindowState state.
#include "speech/adapter/SpeechWindowView.h"

#include <imgui.h>
#include <imgui_stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "desktop/ImGuiPaste.h"
#include "speech/SpeechWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/WordListEditor.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc {

namespace {

// Layout of the editor panel, right of the normal area (twips).
constexpr float editorLeft = 8340, editorTop = 360, editorWidth = 3120, editorHeight = 4335;
constexpr float editorButtonLeft = 11640, editorButtonWidth = 2340, editorButtonHeight = 375;
// The window's height counts its caption, menu bar and borders; this much of it is the client area.
constexpr float captionMenuAndBorders = 735;
// What a control widened for its caption leaves between itself and the window's right edge.
constexpr float windowMargin = 90;

struct Layout {
    float s;  // pixels per twip
    ImVec2 origin;
    void at(float left, float top) const { ImGui::SetCursorPos(ImVec2(origin.x + left * s, origin.y + top * s)); }
    ImVec2 size(float w, float h) const { return ImVec2(w * s, h * s); }
};

// Twips wide a button needs for its whole caption in the font in use: our font runs wider than the
// one the layout was drawn for.
float fittingWidth(const Layout& l, const char* caption, float designWidth) {
    return std::max(designWidth, (ImGui::CalcTextSize(caption).x + 2 * ImGui::GetStyle().FramePadding.x + 2) / l.s);
}

// A button as wide as its caption needs, at least its design width, ending short of `rightEdge`.
bool button(const Layout& l, const char* caption, float left, float top, float w, float h, bool enabled = true,
            float rightEdge = 0) {
    if (rightEdge > 0) w = std::min(fittingWidth(l, caption, w), rightEdge - left);
    l.at(left, top);
    ImGui::BeginDisabled(!enabled);
    const bool pressed = ImGui::Button(caption, l.size(w, h));
    ImGui::EndDisabled();
    return pressed;
}

void label(const Layout& l, const char* caption, float left, float top) {
    l.at(left, top);
    ImGui::TextUnformatted(caption);
}

// A drop-down list; returns the chosen position or -1.
int dropDown(const Layout& l, const char* id, const ComboBox& cb, float left, float top, float w) {
    l.at(left, top);
    ImGui::SetNextItemWidth(w * l.s);
    int chosen = -1;
    ImGui::BeginDisabled(!cb.Enabled);
    if (ImGui::BeginCombo(id, cb.Text.c_str())) {
        for (int i = 0; i < static_cast<int>(cb.items.size()); ++i) {
            ImGui::PushID(i);
            if (ImGui::Selectable(cb.items[static_cast<std::size_t>(i)].c_str(), i == cb.ListIndex)) chosen = i;
            ImGui::PopID();
        }
        ImGui::EndCombo();
    }
    ImGui::EndDisabled();
    return chosen;
}

// The bold face the platform loaded for large captions, if any.
ImFont* boldFont() {
    for (ImFont* f : ImGui::GetIO().Fonts->Fonts)
        if (f->ConfigData && std::strstr(f->ConfigData->Name, "Bold")) return f;
    return nullptr;
}

// While the voice speaks, the box shows its text wrapped with the spoken word highlighted and
// kept in view; a text box only shows its selection while it has the focus.
void drawSpokenText(const Layout& l, SpeechWindowState& t) {
    l.at(1920, 60);
    // The frame colour as it shows over the window, made opaque: it looks the same, and a still
    // box is then put on screen as a copy of its pixels rather than drawn blended each frame.
    const ImVec4 frame = ImGui::GetStyleColorVec4(ImGuiCol_FrameBg), under = ImGui::GetStyleColorVec4(ImGuiCol_WindowBg);
    auto over = [&](float top, float below) { return top * frame.w + below * (1 - frame.w); };
    ImGui::PushStyleColor(ImGuiCol_ChildBg, ImVec4(over(frame.x, under.x), over(frame.y, under.y), over(frame.z, under.z), 1));
    ImGui::BeginChild("##MainTxtBoxSpoken", l.size(4335, 2175), true);
    ImFont* font = ImGui::GetFont();
    const float fontSize = ImGui::GetFontSize();
    const float wrapWidth = std::max(1.0f, ImGui::GetContentRegionAvail().x);
    const float lineHeight = ImGui::GetTextLineHeight();
    ImDrawList* draw = ImGui::GetWindowDrawList();
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    const char* text = t.spokenText.c_str();
    const char* end = text + t.spokenText.size();
    const int selStart = std::clamp(t.SelStart, 0, static_cast<int>(t.spokenText.size()));
    const char* selBegin = text + selStart;
    const char* selEnd = text + std::clamp(selStart + t.SelLength, selStart, static_cast<int>(t.spokenText.size()));
    const ImU32 ink = ImGui::GetColorU32(ImGuiCol_Text), mark = ImGui::GetColorU32(ImGuiCol_TextSelectedBg);
    const float visibleBottom = ImGui::GetScrollY() + ImGui::GetWindowHeight();
    float y = 0, markY = -1;
    const char* s = text;
    while (s < end) {
        const char* lineEnd = static_cast<const char*>(std::memchr(s, '\n', static_cast<std::size_t>(end - s)));
        if (!lineEnd) lineEnd = end;
        const char* wrap = font->CalcWordWrapPositionA(fontSize / font->FontSize, s, lineEnd, wrapWidth);
        if (wrap <= s) wrap = std::min(lineEnd, s + 1);
        if (selEnd > selBegin && selBegin < wrap && selEnd > s) {
            const char* a = std::max(selBegin, s);
            const char* b = std::min(selEnd, wrap);
            const float x0 = font->CalcTextSizeA(fontSize, FLT_MAX, 0, s, a).x;
            const float x1 = font->CalcTextSizeA(fontSize, FLT_MAX, 0, s, b).x;
            draw->AddRectFilled(ImVec2(pos.x + x0, pos.y + y), ImVec2(pos.x + x1, pos.y + y + lineHeight), mark);
            if (markY < 0) markY = y;
        }
        draw->AddText(font, fontSize, ImVec2(pos.x, pos.y + y), ink, s, wrap);
        y += lineHeight;
        s = wrap;
        while (s < lineEnd && *s == ' ') ++s;  // a wrapped line does not start with blanks
        if (s == lineEnd && lineEnd < end) ++s;
        // Past what is visible and past the spoken word: estimate the rest instead of laying it out.
        if (y > visibleBottom && (selEnd <= selBegin || selBegin < s) && s < end) {
            y += y * static_cast<float>(end - s) / static_cast<float>(s - text);
            break;
        }
    }
    ImGui::Dummy(ImVec2(wrapWidth, y));
    if (markY >= 0 && (markY < ImGui::GetScrollY() || markY + lineHeight > visibleBottom)) ImGui::SetScrollY(markY);
    ImGui::EndChild();
    ImGui::PopStyleColor();
}

void drawMenus(Game& g) {
    if (!ImGui::BeginMenuBar()) return;
    if (ImGui::BeginMenu("File")) {
        if (ImGui::MenuItem("Open Text File", nullptr, false, g.speechWindow.menuFileOpenTextEnabled))
            runHandler([&] { openTextFileMenu(g); });
        if (ImGui::MenuItem("Close")) runHandler([&] { closeMenu(g); });
        ImGui::EndMenu();
    }
    if (ImGui::BeginMenu("Help")) {
        if (ImGui::MenuItem("About")) runHandler([&] { aboutMenu(g); });
        ImGui::EndMenu();
    }
    if (ImGui::MenuItem("Edit List")) runHandler([&] { editListMenu(g); });
    ImGui::EndMenuBar();
}

void drawEditor(const Layout& l, Game& g) {
    SpeechWindowState& t = g.speechWindow;
    label(l, "Edit Word replacement List. I.E. RD = Road", editorLeft, 60);
    l.at(editorLeft, editorTop);
    pastableTextBox("##TalkBox", &t.wordListEditorText, l.size(editorWidth, editorHeight));
    const struct {
        const char* caption;
        void (*command)(Game&);
    } buttons[] = {{"Test Last Word in List", &testLastWordInList},
                   {"Sort List", &sortWordList},
                   {"No Save", &discardWordListEdits},
                   {"Save", &saveWordList}};
    float top = editorTop;
    for (const auto& b : buttons) {
        if (button(l, b.caption, editorButtonLeft, top, editorButtonWidth, editorButtonHeight, true,
                   speechWindowWidthWithEditor - windowMargin))
            runHandler([&] { b.command(g); });
        top += 480;
    }
}

}  // namespace

void drawSpeechWindow(Game& g, float pixelsPerTwip, const std::function<void()>& close) {
    SpeechWindowState& t = g.speechWindow;
    if (!t.loaded || !t.Visible) return;
    const float s = pixelsPerTwip;
    // The editor widens the window to the right; keep all of it on the screen.
    auto onScreen = [&](int leftTwips) {
        return static_cast<int>(std::max(0.0f, std::min(static_cast<float>(leftTwips), g.ScreenW - static_cast<float>(t.Width))));
    };
    const int left = onScreen(t.Left);
    // The player drags the window by its title bar; the game's own moves (the editor widening
    // it) are placed here. Setting the place every frame would undo every drag.
    ImGuiStorage* storage = ImGui::GetStateStorage();
    const ImGuiID placedLeft = ImGui::GetID("##ttsPlacedLeft"), placedTop = ImGui::GetID("##ttsPlacedTop");
    if (storage->GetInt(placedLeft, -1) != left || storage->GetInt(placedTop, -1) != t.Top)
        ImGui::SetNextWindowPos(ImVec2(static_cast<float>(left) * s, static_cast<float>(t.Top) * s), ImGuiCond_Always);
    // ImGui's caption and menu bar follow its font, not twips: the client area keeps the layout's size.
    const float client = (static_cast<float>(t.Height) - captionMenuAndBorders) * s;
    ImGui::SetNextWindowSize(ImVec2(static_cast<float>(t.Width) * s, client + 2 * ImGui::GetFrameHeight()), ImGuiCond_Always);
    ImGui::SetNextWindowBgAlpha(1);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, ImVec2(0, 0));
    bool open = true;  // the title bar's close box acts as CLOSE
    const bool shown = ImGui::Begin(speechWindowTitle, &open,
                                    ImGuiWindowFlags_MenuBar | ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoScrollbar |
                                        ImGuiWindowFlags_NoScrollWithMouse);
    ImGui::PopStyleVar();
    {
        // Wherever the player left it is where the game keeps it (and saves it).
        const ImVec2 at = ImGui::GetWindowPos();
        const int dragLeft = static_cast<int>(std::lround(at.x / s)), dragTop = static_cast<int>(std::lround(at.y / s));
        if (std::abs(dragLeft - left) > 1 || std::abs(dragTop - t.Top) > 1) {
            t.Left = dragLeft;
            t.Top = dragTop;
        }
        storage->SetInt(placedLeft, onScreen(t.Left));
        storage->SetInt(placedTop, t.Top);
    }
    if (!shown) {
        ImGui::End();
        if (!open) runHandler([&] { close ? close() : closeButton(g); });
        return;
    }
    drawMenus(g);
    const Layout l{s, ImGui::GetCursorStartPos()};

    // An empty picture area, kept where the window has always had one.
    l.at(120, 60);
    const ImVec2 picture = ImGui::GetCursorScreenPos();
    ImGui::GetWindowDrawList()->AddRect(picture, ImVec2(picture.x + 1700 * s, picture.y + 2175 * s),
                                        ImGui::GetColorU32(ImGuiCol_Border));

    if (t.speaking && !t.spokenText.empty()) {
        drawSpokenText(l, t);
    } else {
        l.at(1920, 60);
        if (t.focus == SpeechWindowFocus::spokenText) ImGui::SetKeyboardFocusHere();
        pastableTextBox("##MainTxtBox", &t.spokenText, l.size(4335, 2175));
    }
    if (t.focus == SpeechWindowFocus::spokenText) t.focus = SpeechWindowFocus::None;

    // The column of buttons keeps one width, the widest its captions need, inside the window.
    const float column = std::max({fittingWidth(l, "Speak", 1485), fittingWidth(l, "Stop", 1485),
                                   fittingWidth(l, "Play Clipboard", 1455), fittingWidth(l, "Test", 1455)});
    const float columnWidth = std::min(column, speechWindowWidth - windowMargin - 6480);
    if (button(l, "Speak", 6480, 60, columnWidth, 350, t.speakButtonEnabled)) runHandler([&] { speakButton(g); });
    if (button(l, "Stop", 6480, 500, columnWidth, 350, t.stopButtonEnabled)) runHandler([&] { stopButton(g); });
    if (button(l, "Play Clipboard", 6480, 960, columnWidth, 375)) runHandler([&] { playClipboardButton(g); });
    if (button(l, "Test", 6480, 1440, columnWidth, 375)) runHandler([&] { testButton(g); });

    label(l, "Voice", 1680, 2520);
    if (int i = dropDown(l, "##VoiceCB", t.voiceChoice, 240, 2760, 3300); i >= 0)
        runHandler([&] { voiceChosen(g, i); });

    label(l, "Rate", 1680, 3240);
    l.at(240, 3480);
    ImGui::SetNextItemWidth(3300 * s);
    int rate = t.rateSlider.Value;
    if (ImGui::SliderInt("##RateSldr", &rate, t.rateSlider.Min, t.rateSlider.Max))
        runHandler([&] { setRateSlider(g, rate); });
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Changes voice playback rate");

    label(l, "Volume", 1560, 3960);
    l.at(240, 4200);
    ImGui::SetNextItemWidth(3300 * s);
    int volume = t.volumeSlider.Value;
    if (ImGui::SliderInt("##VolumeSldr", &volume, t.volumeSlider.Min, t.volumeSlider.Max))
        runHandler([&] { setVolumeSlider(g, volume); });
    if (ImGui::IsItemHovered()) ImGui::SetTooltip("Changes voice playback volume");

    label(l, "Format", 5880, 2520);
    if (int i = dropDown(l, "##FormatCB", t.formatChoice, 4680, 2760, 3300); i >= 0)
        runHandler([&] { formatChosen(g, i); });
    label(l, "Audio Output", 5640, 3240);
    if (int i = dropDown(l, "##AudioOutputCB", t.outputChoice, 4680, 3480, 3300); i >= 0)
        runHandler([&] { audioOutputChosen(g, i); });

    // "CLOSE" in bold 24-point: 480 twips high.
    ImFont* bold = boldFont();
    float oldScale = 1;
    if (bold) {
        oldScale = bold->Scale;
        bold->Scale = 480 * s / bold->FontSize;
        ImGui::PushFont(bold);
    }
    const bool closePressed = button(l, "CLOSE", 5160, 3960, 2175, 735);
    if (bold) {
        ImGui::PopFont();
        bold->Scale = oldScale;
    }
    if (closePressed || !open) runHandler([&] { close ? close() : closeButton(g); });

    if (t.Width >= speechWindowWidthWithEditor) drawEditor(l, g);
    ImGui::End();
}

}  // namespace sc
