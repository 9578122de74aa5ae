#pragma once
// The "Set Levels" dialog drawn with ImGui each frame; it keeps no state of its own.
#include <functional>

namespace sc {
struct Game;
// The window's title, which also names it to ImGui.
inline constexpr char levelsDialogTitle[] = "Set Levels";
// pixelsPerTwip: display height / 11520.
// `close`, when given, is what the dialog's close box and Close button do instead of closing it
// at once (a recording takes it down as an input of the player's).
void drawLevelsDialog(Game& g, float pixelsPerTwip, const std::function<void()>& close = {});
// Pixels per twip inside "Set Levels": at least the display's, more where our captions and the
// readings under the bars need it.
float levelsDialogScale(float pixelsPerTwip);
}  // namespace sc
