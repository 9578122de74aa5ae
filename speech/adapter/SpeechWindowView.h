#pragma once
// The "Text To Speech" window drawn with ImGui each frame; it keeps no state of its own.
namespace sc {
struct Game;
// pixelsPerTwip: display height / 11520.
void drawSpeechWindow(Game& g, float pixelsPerTwip);
}  // namespace sc
