#pragma once
// The speech window: hidden from start-up to shutdown; owns the voice and the announcer's state.
#include <memory>
#include <string>
#include <vector>

#include "state/RecognitionWindowState.h"

namespace sc {

class WordListRewrite;

struct ComboBox {
    std::vector<std::string> items;
    int ListIndex = -1;
    std::string Text;
    bool Enabled = true;
    std::vector<int> itemData;  // parallel to items where the list carries numbers
};

struct Slider {
    int Min = 0, Max = 100;
    int Value = 0;
};

// Window sizes in twips: the word-list editor shows between the two widths.
inline constexpr int speechWindowWidth = 8220;
inline constexpr int speechWindowWidthWithEditor = 14154;
inline constexpr int speechWindowHeight = 5460;

enum class SpeechWindowFocus { None, spokenText };

struct SpeechWindowState {
    bool loaded = false;
    bool Visible = false;
    int Left = 0, Top = 0;  // twips on the screen
    int Width = speechWindowWidth, Height = speechWindowHeight;

    std::string pendingPhrase;  // the hand-off slot: one phrase waiting to be spoken
    std::string spokenText;     // text being spoken or last spoken
    // Selection in spokenText, byte offsets into its UTF-8 text: the word being spoken.
    int SelStart = 0, SelLength = 0;
    bool speaking = false;
    bool speakButtonEnabled = true;
    bool stopButtonEnabled = false;
    bool menuFileOpenTextEnabled = true;
    // Neither box is shown and nothing changes them: monitoring and clearing are always on.
    bool readClipboard = true;
    bool clearAfterSpeaking = true;
    // Where the keyboard focus should go next; the view applies it and sets None.
    SpeechWindowFocus focus = SpeechWindowFocus::None;

    ComboBox voiceChoice;
    Slider rateSlider{-10, 10, 0};
    Slider volumeSlider{0, 100, 100};
    ComboBox formatChoice;
    ComboBox outputChoice;

    // Word-replacement list: KEY=VALUE entries joined by "|", upper case; empty every run.
    std::string wordList;
    std::string wordListEditorText;  // the list editor, one entry per CR LF line
    // A taken text whose rewrite went to a thread of its own: spoken by the announcer tick once
    // ready, and nothing else is taken meanwhile.
    std::shared_ptr<WordListRewrite> rewriting;

    // The hidden recognition window, created only while VIC.INI is written at shutdown.
    RecognitionWindowState recognitionWindow;
};

}  // namespace sc
