#pragma once
// ImGui views of the secondary windows, drawn every frame inside the ImGui frame. They keep no
// state of their own: they read the core's state and call its handlers.
namespace sc {
struct Game;
// pixelsPerTwip: display height / 11520.
void drawLevelsDialog(Game& g, float pixelsPerTwip);
// Pixels per twip inside "Set Levels": at least the display's, more where our captions need it.
float levelsDialogScale(float pixelsPerTwip);
void drawSpeechWindow(Game& g, float pixelsPerTwip);
}  // namespace sc
