#pragma once
// The "Text To Speech" window drawn with ImGui each frame; it keeps no state of its own.
namespace sc {
struct Game;
// The window's title, which also names it to ImGui.
inline constexpr char speechWindowTitle[] = "Text To Speech";
// pixelsPerTwip: display height / 11520.
void drawSpeechWindow(Game& g, float pixelsPerTwip);
}  // namespace sc
