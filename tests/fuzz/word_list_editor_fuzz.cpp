// The word-list editor's "Sort List" and "Save" on any editor text (the first byte picks whether
// the text is sorted before it is saved): sorting keeps every entry and orders them, saving
// writes the editor text with CR LF line ends and rebuilds a list that reopens as the same entries.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "speech/SpeechText.h"
#include "speech/WordListEditor.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"
#include "tests/fuzz/FuzzGame.h"
#include "tests/fuzz/FuzzSupport.h"

namespace {

// One game for the whole run; removed with its run directory at exit.
std::unique_ptr<sc::fakes::FakeMachine> machine;

std::vector<std::string> entriesOf(const std::string& box) {
    std::vector<std::string> entries(1);
    for (char c : box) {
        if (c == '\r') continue;
        if (c == '\n') entries.emplace_back();
        else entries.back() += c;
    }
    return entries;
}

// Any line end the box holds (CR LF, LF or CR alone) as one LF.
std::string linesOf(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool everyLineEndIsCrLf(const std::string& file) {
    for (std::size_t i = 0; i < file.size(); ++i) {
        if (file[i] == '\r' && (i + 1 == file.size() || file[i + 1] != '\n')) return false;
        if (file[i] == '\n' && (i == 0 || file[i - 1] != '\r')) return false;
    }
    return true;
}

std::vector<std::string> nonEmpty(std::vector<std::string> v) {
    v.erase(std::remove(v.begin(), v.end(), std::string()), v.end());
    return v;
}

void checkSort(sc::Game& g, const std::string& box) {
    const auto before = entriesOf(box);
    g.speechWindow.wordListEditorText = box;
    machine->dialogs.messages.clear();
    sc::sortWordList(g);
    if (before.size() > static_cast<std::size_t>(sc::sortListEntryLimit)) {
        FUZZ_CHECK(g.speechWindow.wordListEditorText == box);
        FUZZ_CHECK(machine->dialogs.messages.size() == 1);
        return;
    }
    FUZZ_CHECK(machine->dialogs.messages.empty());
    auto after = nonEmpty(entriesOf(g.speechWindow.wordListEditorText));
    auto expected = nonEmpty(before);
    // The same entries, in the order of their upper-case forms, equal ones in their old order.
    std::stable_sort(expected.begin(), expected.end(),
                     [](const std::string& a, const std::string& b) { return sc::upperCase(a) < sc::upperCase(b); });
    FUZZ_CHECK(after == expected);
}

void checkSave(sc::Game& g, std::string box) {
    g.speechWindow.wordListEditorText = box;
    g.speechWindow.wordList.clear();
    machine->dialogs.messages.clear();
    sc::saveWordList(g);
    FUZZ_CHECK(machine->dialogs.messages.empty());
    // The file holds the editor's lines, each ended by CR LF whatever ended it in the box.
    const std::string file = sc::fuzz::readFile(sc::wordListFileName);
    FUZZ_CHECK(everyLineEndIsCrLf(file));
    FUZZ_CHECK(linesOf(file) == linesOf(box) + "\n");
    const std::string& list = g.speechWindow.wordList;
    FUZZ_CHECK(list.find('\r') == std::string::npos && list.find('\n') == std::string::npos);
    FUZZ_CHECK(g.speechWindow.wordListEditorText.empty());
    // Reopened, the editor shows the list's entries one per line.
    sc::editListMenu(g);
    std::string shown;
    for (const std::string& e : entriesOf(g.speechWindow.wordListEditorText)) shown += e + '|';
    FUZZ_CHECK(shown == list + "||");
    sc::editListMenu(g);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    machine = sc::fuzz::startGameInScratchFolder();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    sc::Game& g = *machine->game;
    const std::string box = sc::fuzz::text(data + 1, size - 1);
    if (data[0] & 1) {
        checkSort(g, box);
        checkSave(g, g.speechWindow.wordListEditorText);
    } else {
        checkSave(g, box);
    }
    return 0;
}
