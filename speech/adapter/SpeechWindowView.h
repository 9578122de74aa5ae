#pragma once
// The "Text To Speech" window drawn with ImGui each frame; it keeps no state of its own.
#include <functional>

namespace sc {
struct Game;
// The window's title, which also names it to ImGui.
inline constexpr char speechWindowTitle[] = "Text To Speech";
// pixelsPerTwip: display height / 11520.
// `close`, when given, is what the window's close box and CLOSE button do instead of closing it
// at once (a recording takes it down as an input of the player's).
void drawSpeechWindow(Game& g, float pixelsPerTwip, const std::function<void()>& close = {});
}  // namespace sc
