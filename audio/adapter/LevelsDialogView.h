#pragma once
// The "Set Levels" dialog drawn with ImGui each frame; it keeps no state of its own.
namespace sc {
struct Game;
// The window's title, which also names it to ImGui.
inline constexpr char levelsDialogTitle[] = "Set Levels";
// pixelsPerTwip: display height / 11520.
void drawLevelsDialog(Game& g, float pixelsPerTwip);
// Pixels per twip inside "Set Levels": at least the display's, more where our captions and the
// readings under the bars need it.
float levelsDialogScale(float pixelsPerTwip);
}  // namespace sc
