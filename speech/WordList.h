#pragma once
// The word-replacement list every spoken text passes through, and its editor's commands.
#include <cstddef>
#include <string>

namespace sc {

struct Game;

// Longest text the list is applied to (bytes); a longer text comes back unchanged, so a huge
// clipboard text costs no more than a scan.
inline constexpr std::size_t wordListTextLimit = 32767;
// Replacement steps before the list gives up (a value that contains its own key repeats).
inline constexpr int wordListStepLimit = 10000;
inline constexpr int sortListEntryLimit = 2000;
inline constexpr const char* wordListFileName = "Speech.lst";

std::string ApplyWordList(const std::string& wordList, const std::string& text);

// "Edit List": open the editor filled from the list, or close it.
void editListMenu(Game& g);
// "Save": Speech.lst, then the list rebuilt from the editor.
void saveWordList(Game& g);
// "No Save"
void discardWordListEdits(Game& g);
// "Sort List"
void sortWordList(Game& g);
// "Test Last Word in List": speaks what follows the editor's last "=" and returns once heard.
void testLastWordInList(Game& g);

}  // namespace sc
