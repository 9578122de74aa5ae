#pragma once
// The hidden recognition window: created at shutdown, prepares recognition inactive.
namespace sc {

struct Game;
struct RecognitionWindowState;

inline constexpr const char* commandGrammarFile = "sol.xml";
inline constexpr const char* recognitionLoadError =
    "Error loading SAPI objects! Please make sure SAPI5.1 is correctly installed.";

// Create the window (running its loading steps) if it does not exist yet.
void ensureRecognitionWindow(Game& g);
// The window's values, creating it first.
const RecognitionWindowState& recognitionWindow(Game& g);
// Unload: drops the recogniser and resumes the game.
void releaseRecognitionWindow(Game& g);

}  // namespace sc
