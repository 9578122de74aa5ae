#pragma once
// The speech window's operations that the rest of the game calls.
#include <string>

namespace sc {

struct Game;

// Load the speech window (hidden) if it is not loaded yet.
void ensureSpeechWindow(Game& g);
// Select the installed voice whose description is `name`; an unknown name changes nothing.
void selectVoiceByName(Game& g, const std::string& name);
// Set the sliders; each change reaches the voice at once. Values are held within the slider's range.
void setRateSlider(Game& g, int rate);
void setVolumeSlider(Game& g, int volume);

// "speechSetup Setup" on the game menu: pause and show the window.
void showSpeechWindow(Game& g);
// Unload at shutdown: writes VIC.INI (creating the recognition window hidden to read its values).
void unloadSpeechWindow(Game& g);
void unloadRecognitionWindow(Game& g);

}  // namespace sc
