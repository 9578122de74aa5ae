#pragma once
// What the speech window's controls and menus do; the view calls these.
#include <string>

namespace sc {

struct Game;

void speakButton(Game& g);          // "Speak"
void stopButton(Game& g);           // "Stop"
void playClipboardButton(Game& g);  // "Play Clipboard"
void testButton(Game& g);           // "Test"
void closeButton(Game& g);          // "CLOSE": hide and resume the game
void closeMenu(Game& g);            // "&Close": hide; the game stays paused
void aboutMenu(Game& g);            // "About"
void openTextFileMenu(Game& g);     // "&Open Text File": asks the platform for a file
// The platform's file-open dialog hands the chosen file here.
void textFileChosen(Game& g, const std::string& path);

void voiceChosen(Game& g, int index);
void formatChosen(Game& g, int index);
void audioOutputChosen(Game& g, int index);

// The 36 audio formats: display names, and their numbers in the engine's format list.
inline constexpr int formatCount = 36;
inline constexpr int firstFormatNumber = 4;
inline constexpr int defaultFormatIndex = 18;  // SAFT22kHz16BitMono, what the voice renders
std::string formatName(int index);

inline constexpr const char* testSentence = "This is a test of the Speech Recognition System.";
inline constexpr const char* noAudioOutput = "No audio ouput object available";

}  // namespace sc
