/*
 * Lets the player edit the word-replacement list in a side panel that shows when the window is
 * widened. The list in use is one string with entries parted by "|", while the editor holds one
 * entry per line, and the code converts between the two forms. Sorting and testing work on the
 * editor text alone; only saving changes the list in use and the file.
 */
#include "speech/WordListEditor.h"

#include <exception>
#include <string>
#include <vector>

#include "speech/SpeechText.h"
#include "state/FileSystem.h"
#include "state/Game.h"

namespace sc {

// The window width is the only record of whether the editor is open, so this works as a toggle.
// Opening fills the editor afresh from the list in use: "A=B|C=D" becomes two lines, each ended by
// CR LF.
void editListMenu(Game& g) {
    SpeechWindowState& t = g.speechWindow;
    if (t.Width >= speechWindowWidthWithEditor) {
        t.Width = speechWindowWidth;
        return;
    }
    std::string text;
    for (char c : t.wordList) {
        if (c == '|') text += "\r\n";
        else text += c;
    }
    t.wordListEditorText = text + "\r\n";
    t.Width = speechWindowWidthWithEditor;
}

namespace {

// The editor box puts a bare LF where the player presses Return; the file has CR LF between
// entries whatever typed them.
std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 8);
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            out += "\r\n";
            // Skips the LF of a CR LF pair, which would otherwise come out as two line breaks.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    return out;
}

}  // namespace

void saveWordList(Game& g) {
    SpeechWindowState& t = g.speechWindow;
    t.Width = speechWindowWidth;
    std::string error;
    const bool saved = writeFileAtomically(wordListFileName, withCrLf(t.wordListEditorText) + "\r\n", error);
    // The list is rebuilt whole whether or not the file could be written.
    std::string list;
    list.reserve(t.wordListEditorText.size());
    for (char c : t.wordListEditorText) {
        if (c == '\r') continue;
        list += c == '\n' ? '|' : c;
    }
    list = upperCase(list);
    // Line breaks at the end of the editor text have become trailing bars, which are cut here:
    // "a=b" with two line breaks turns into "A=B||" and then "A=B". Blank lines between entries
    // stay as empty entries, and applying the list stops at the first of those.
    for (int n = 0; n < 9999 && !list.empty() && list.back() == '|'; ++n) list.pop_back();
    t.wordList = std::move(list);
    t.wordListEditorText.clear();
    if (!saved) g.machine.dialogs->messageBox("The word list was not saved to Speech.lst: " + error, "Space Combat");
}

void discardWordListEdits(Game& g) {
    g.speechWindow.wordListEditorText.clear();
    if (g.speechWindow.Visible) g.speechWindow.Width = speechWindowWidth;
}

void sortWordList(Game& g) {
    // Starts with one empty entry so that back() is valid before any line break has been seen.
    std::vector<std::string> entries(1);
    for (char c : g.speechWindow.wordListEditorText) {
        if (c == '\r') continue;
        if (c == '\n') {
            // A line break opens a new entry, so the one that follows the last allowed entry is
            // already refused. The editor text is left untouched.
            if (static_cast<int>(entries.size()) == sortListEntryLimit) {
                g.machine.dialogs->messageBox("Could not sort the list. Only 2000 entries allowed", "Space Combat");
                return;
            }
            entries.emplace_back();
        } else {
            entries.back() += c;
        }
    }
    std::vector<std::string> keys;
    keys.reserve(entries.size());
    // Upper-case keys make the order ignore case and are computed once, not at every comparison.
    // Keys and entries must be swapped together to stay matched by index.
    for (const std::string& e : entries) keys.push_back(upperCase(e));
    // Bubble sort keeps equal entries in order; the game stays responsive between passes.
    for (bool swapped = true; swapped;) {
        swapped = false;
        for (std::size_t i = 1; i < entries.size(); ++i) {
            // The comparison must be strict: swapping equal neighbours would set the flag on every
            // pass and the loop would never end. C, B, A becomes B, A, C, then A, B, C, and a
            // third pass without swaps ends it.
            if (keys[i] < keys[i - 1]) {
                std::swap(keys[i], keys[i - 1]);
                std::swap(entries[i], entries[i - 1]);
                swapped = true;
            }
        }
        g.machine.loop->doEvents();
    }
    std::string text;
    for (const std::string& e : entries)
        if (!e.empty()) text += e + "\r\n";
    g.speechWindow.wordListEditorText = std::move(text);
}

void testLastWordInList(Game& g) {
    const std::string& box = g.speechWindow.wordListEditorText;
    const std::size_t eq = box.rfind('=');
    // Without "=" the word starts at the beginning of the box. Otherwise it is what follows the
    // last "=", up to 255 characters, line breaks included.
    const std::size_t from = eq == std::string::npos ? 0 : eq + 1;
    const std::string word = box.substr(from, utf8PrefixBytes(box, from, 255));
    if (!g.machine.speech) return;
    try {
        g.machine.speech->speak(word, 0);
    } catch (const std::exception&) {
        // A failed test request says nothing.
    }
}

}  // namespace sc
