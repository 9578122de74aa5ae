/*
 * Carries out what the player does in the speech window. The list handlers check the index, record
 * the selection and then pass it to the working voice, so a selection is kept even when there is
 * no voice. The buttons that speak first put their text into the shared spokenText, reset the text
 * selection and then call speakText. Choosing a file only fills that text; speaking it takes a
 * separate press.
 */
#include "speech/SpeechWindowCommands.h"

#include <exception>

#include "speech/Announcer.h"
#include "speech/TextFile.h"
#include "state/Game.h"

namespace sc {

namespace {

// Swallows only exceptions derived from std::exception; anything else still reaches the caller.
// The list selection made before the call stays as it is when the engine refuses the setting.
template <typename F>
void ignoreFailure(F&& call) {
    try {
        call();
    } catch (const std::exception&) {
    }
}

void select(ComboBox& cb, int index) {
    cb.ListIndex = index;
    cb.Text = index >= 0 && index < static_cast<int>(cb.items.size()) ? cb.items[static_cast<std::size_t>(index)] : "";
}

bool inRange(const ComboBox& cb, int index) { return index >= 0 && index < static_cast<int>(cb.items.size()); }

}  // namespace

// The index must lie in 0 to 35: nine rates with four layouts each. Index 18 gives 18 / 4 = 4, the
// rate "22", and 18 % 4 = 2, the layout "16BitMono", so the name is SAFT22kHz16BitMono.
std::string formatName(int index) {
    static const char* const rates[] = {"8", "11", "12", "16", "22", "24", "32", "44", "48"};
    static const char* const layouts[] = {"8BitMono", "8BitStereo", "16BitMono", "16BitStereo"};
    return std::string("SAFT") + rates[index / 4] + "kHz" + layouts[index % 4];
}

void voiceChosen(Game& g, int index) {
    ComboBox& cb = g.speechWindow.voiceChoice;
    if (!inRange(cb, index)) return;
    select(cb, index);
    if (SpeechEngine* voice = workingVoice(g)) voice->setVoice(index);
}

void formatChosen(Game& g, int index) {
    ComboBox& cb = g.speechWindow.formatChoice;
    if (!inRange(cb, index)) return;
    select(cb, index);
    if (SpeechEngine* voice = workingVoice(g))
        ignoreFailure([&] { voice->setFormat(cb.itemData[static_cast<std::size_t>(index)]); });
}

void audioOutputChosen(Game& g, int index) {
    ComboBox& cb = g.speechWindow.outputChoice;
    if (!inRange(cb, index)) return;
    select(cb, index);
    SpeechEngine* voice = workingVoice(g);
    if (!voice) return;
    // The placeholder entry of a machine without outputs has no output behind it.
    if (cb.Enabled) ignoreFailure([&] { voice->setAudioOutput(index); });
    // The selected format is sent again after the output, even if setting the output failed. With
    // no format selected the index is -1 and formatChosen does nothing.
    formatChosen(g, g.speechWindow.formatChoice.ListIndex);
}

void speakButton(Game& g) { speakText(g); }

void stopButton(Game& g) {
    g.speechWindow.spokenText.clear();
    g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    // Emptying the waiting phrase as well leaves nothing in that slot to be spoken after the stop.
    g.speechWindow.pendingPhrase.clear();
    stopSpeaking(g);
}

void playClipboardButton(Game& g) {
    // Without a clipboard the text becomes empty, replacing whatever was there, and speakText
    // still runs.
    g.speechWindow.spokenText = g.machine.clipboard ? g.machine.clipboard->getText() : std::string();
    g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    speakText(g);
}

void testButton(Game& g) {
    g.speechWindow.spokenText = testSentence;
    g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    speakText(g);
}

void closeButton(Game& g) {
    g.speechWindow.Visible = false;
    g.globals.paused = false;
}

void closeMenu(Game& g) { g.speechWindow.Visible = false; }

void aboutMenu(Game& g) {
    if (g.machine.dialogs)
        g.machine.dialogs->messageBox("Space Combat speech setup: the announcer's voice, rate, volume and word list.",
                                "Space Combat");
}

void openTextFileMenu(Game& g) {
    if (!g.speechWindow.menuFileOpenTextEnabled || !g.machine.dialogs) return;
    // The second filter is the one selected (0-based 1).
    g.machine.dialogs->openFile("Open a Text File",
                          {{"All Files (*.*)", "*.*"}, {"Text, XML Files (*.txt;*.xml)", "*.txt;*.xml"}}, 1);
}

// Replaces the text only when the read succeeds; after a failure the old text and its selection
// stay.
void textFileChosen(Game& g, const std::string& path) {
    // A file that cannot be read is ignored without a message.
    if (auto text = readTextFile(path)) {
        g.speechWindow.spokenText = std::move(*text);
        g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    }
}

}  // namespace sc
