#pragma once
// The word list's editor in the speech window: open, save, discard, sort, try the last word.
namespace sc {

struct Game;

inline constexpr int sortListEntryLimit = 2000;
inline constexpr const char* wordListFileName = "Speech.lst";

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
