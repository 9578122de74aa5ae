/*
 * Checks the word list, whose KEY=VALUE entries, parted by |, are applied in turn to a text, and
 * the editor in which the list is changed, sorted, saved and tried out. The rewrite is held
 * against tables of fixed results, against stepByStepWordList, a plain reference that computes the
 * expected text, and against pinned texts where that reference would be too slow. The editor tests
 * start a game, set the fields of the speech window, run one command and then look at the fields,
 * the file, the messages or the spoken text.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <string>

#include "speech/SpeechText.h"
#include "speech/WordList.h"
#include "speech/WordListEditor.h"
#include "tests/core/speech_fixture.h"

namespace sc {
namespace {

// Appends whole pieces and then cuts to length, which counts bytes. repeated("REET", 259) builds
// 260 bytes and drops the last T. The piece must not be empty, or the loop would not end, and for
// two-byte characters an even length avoids half a character.
std::string repeated(const std::string& piece, std::size_t length) {
    std::string s;
    while (s.size() < length) s += piece;
    return s.substr(0, length);
}

// Joins without a bar at the end, because a trailing bar would add an empty entry. Three times Q=R
// gives "Q=R|Q=R|Q=R".
std::string entries(const std::string& entry, int count) {
    std::string list;
    for (int i = 0; i < count; ++i) list += (i ? "|" : "") + entry;
    return list;
}

struct Replacement {
    const char* why;
    std::string list, text, expected;
};

TEST(WordList, RewritesTextsAsTheTableSays) {
    // For ST=STREET every pass finds the same ST again and puts REET behind it, keeping 255
    // characters of what followed: 4 + 255 gives the 259 expected. In the last row every pass adds
    // 254 B. After 129 passes there are 32766 of them plus the A, exactly 32767 bytes, and the
    // next pass would go over the limit.
    const Replacement cases[] = {
        {"empty list leaves the text", "", "MAIN RD", "MAIN RD"},
        {"a key is replaced", "RD=ROAD", "MAIN RD", "MAIN ROAD"},
        {"every occurrence, leftmost first", "RD=ROAD", "RD RD", "ROAD ROAD"},
        {"entries apply in order", "A=B|C=D|E=F", "ACE", "BDF"},
        {"a later entry sees earlier replacements", "A=C|C=D", "A", "D"},
        {"matching is case-sensitive", "RD=ROAD", "main rd", "main rd"},
        {"blanks belong to key and value", "RD = ROAD", "MAIN RD ST", "MAIN  ROADST"},
        {"an empty line stops the list", "A=B||C=D", "AC", "BC"},
        {"an entry without = stops the list", "A=B|X|C=D", "AC", "BC"},
        {"only the first = splits", "A=B=C", "A", "B=C"},
        {"a value containing its key repeats up to the step bound, tail cut to 255", "ST=STREET", "MAIN ST",
         "MAIN ST" + repeated("REET", 259)},
        {"an empty key is found at the start of any text", "=X", "AB", std::string(256, 'X')},
        {"an empty key finds nothing in an empty text", "=X", "", ""},
        {"the value is cut to 255 characters", "A=" + std::string(300, 'B'), "A", std::string(255, 'B')},
        {"what follows a match is cut to 255 characters", "A=B", "A" + std::string(300, 'C'), "B" + std::string(255, 'C')},
        {"cuts count characters, not bytes", "A=" + repeated("\xC3\xA9", 600), "A", repeated("\xC3\xA9", 510)},
        {"entries past the step bound are not applied", entries("Q=R", 5999) + "|Z=Y", "Z", "Z"},
        {"entries before the step bound are", entries("Q=R", 100) + "|Z=Y", "Z", "Y"},
        {"a text over 32767 bytes passes unchanged", "A=B", std::string(40000, 'A'), std::string(40000, 'A')},
        {"a value holding its key behind new text stops growing at the text limit", "A=" + std::string(254, 'B') + "A",
         "A", std::string(32766, 'B') + "A"},
    };
    for (const Replacement& c : cases) EXPECT_EQ(applyWordList(c.list, c.text), c.expected) << c.why;
}

// The rewrite step by step, as the game first did it: every search from the first character,
// every step up to the bound. The game's rewrite must give exactly its text for every list and text.
std::string stepByStepWordList(const std::string& wordList, const std::string& text) {
    if (text.size() > wordListTextLimit) return text;
    std::string out = text;
    // One counter serves both loops: taking an entry costs a step and so does a search. An absent
    // entry therefore costs two, and the 5999 entries ahead of Z=Y in the table above use 11998,
    // which leaves nothing for Z=Y.
    int steps = 1;
    std::size_t start = 0;
    for (;;) {
        if (++steps > wordListStepLimit) return out;
        const std::size_t bar = wordList.find('|', start);
        // The last entry has no bar behind it and runs to the end of the list.
        const std::size_t end = bar == std::string::npos ? wordList.size() : bar;
        const std::string entry = wordList.substr(start, end - start);
        const std::size_t eq = entry.find('=');
        // An entry without = ends the whole list, not just itself. An empty entry has none either,
        // so in "A=B||C=D" the entry C=D is never reached.
        if (eq == std::string::npos) return out;
        const std::string key = entry.substr(0, eq);
        // The limit of 255 counts characters while substr wants bytes, hence the conversion. 255
        // two-byte characters make 510 bytes.
        const std::string value = entry.substr(eq + 1, utf8PrefixBytes(entry, eq + 1, 255));
        // Searches from the front again after a replacement, so text just put in can match. An
        // entry such as ST=ST changes nothing and keeps going until the steps run out, and no
        // later entry is applied.
        for (;;) {
            if (++steps > wordListStepLimit) return out;
            // find reports an empty key at position 0 even in an empty text. The separate test
            // keeps "=X" from filling a text that has nothing in it.
            const std::size_t at = out.empty() ? std::string::npos : out.find(key);
            if (at == std::string::npos) break;
            const std::size_t after = at + key.size();
            const std::size_t tail = utf8PrefixBytes(out, after, 255);
            // Compares the size the text would have after the replacement. The check comes before
            // any change, so on giving up the text is returned whole, as the last pass left it.
            if (at + value.size() + tail > wordListTextLimit) return out;
            // The cut must come before the replacement, because after and tail are measured in the
            // old text and the replacement would shift them.
            out.resize(after + tail);
            out.replace(at, key.size(), value);
        }
        // Ends after the last entry. Without this, start would be computed from npos and wrap
        // round to the beginning of the list.
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

struct ListAndText {
    const char* why;
    std::string list, text;
};

TEST(WordList, GivesTheStepByStepTextForListsThatRepeatOrStall) {
    // The rows aim at places where a shortcut could go wrong. With S=S the first pass still cuts
    // the tail from 600 to 255 characters, and only then does the text stop changing. With BA=AB
    // each replacement moves the A one place left and brings the key back there, so BBBBBBBA turns
    // step by step into ABBBBBBB.
    const ListAndText cases[] = {
        {"a value equal to its key stalls at once", "ST=ST", "MAIN ST ST"},
        {"a stalled entry ends the list, later entries unapplied", "ST=ST|MAIN=X", "MAIN ST"},
        {"a stall only after the tail is cut", "S=S", "S" + std::string(600, 'X')},
        {"a value holding its key behind new text walks right", "A=BA", std::string(500, 'B') + "A" + std::string(300, 'C')},
        {"a value holding its key in front", "ST=STREET", "MAIN ST AND ST"},
        {"a key growing at the front", "A=AA", "A" + repeated("XY", 400)},
        {"a match that straddles the value just put in", "AB=A", "AAAAAAAAB"},
        {"a longer straddling key", "ABC=AB", std::string(40, 'A') + "BC" + "BC"},
        {"the replacement brings the key back one place left", "BA=AB", "BBBBBBBA"},
        {"swapping pairs settles", "AB=BA|BA=AB", "ABABABAB"},
        {"an empty key fills the text from the front", "=AB", "X"},
        {"an empty key with an empty value cuts the text", "=", std::string(600, 'Z')},
        {"an empty value deletes every occurrence", "A=", repeated("AB", 700)},
        {"characters past the cut are counted, not bytes", "A=A\xC3\xA9", "A" + repeated("\xC3\xA9", 400)},
        {"many entries, most absent, one that grows", entries("Q=R", 300) + "|S=SS|T=U", "S" + repeated("T", 300)},
        {"the step bound falls inside a repeating entry", entries("Q=R", 4990) + "|A=BA", "A" + std::string(100, 'C')},
        {"the step bound falls right after a stall would be seen", entries("Q=R", 4999) + "|A=A", "A"},
        {"a value that makes an earlier key appear", "B=A|A=B|B=C", "BBB"},
        {"a long text near the limit with a growing value", "Z=ZZ", std::string(32700, 'Y') + "Z"},
        {"a long text near the limit with a value holding its key behind", "Z=YZ", std::string(32600, 'Y') + "Z"},
        {"the same entry many times over a long text", entries("ST=STREET", 200), std::string(3000, 'S') + "ST"},
    };
    for (const ListAndText& c : cases)
        EXPECT_EQ(applyWordList(c.list, c.text), stepByStepWordList(c.list, c.text)) << c.why;
}

TEST(WordList, GivesTheStepByStepTextForRandomListsAndTexts) {
    // Lists and texts over a few letters, with the separators, hit every path: stalls, walks,
    // repeats, cuts, entries that stop the list.
    std::mt19937 random(26);
    // With two of four characters being separators, short lists often contain empty keys, empty
    // values and entries without =. The fixed seed repeats the same cases on every run.
    const char letters[] = "AB=|";
    for (int i = 0; i < 1000; ++i) {
        std::string list, text;
        for (int n = static_cast<int>(random() % 12); n > 0; --n) list += letters[random() % 4];
        for (int n = static_cast<int>(random() % 30); n > 0; --n) text += "AB"[random() % 2];
        // About one text in four gets a run of up to 399 equal letters, long enough to pass the
        // cut at 255 characters.
        if (random() % 4 == 0) text += std::string(random() % 400, "AB"[random() % 2]);
        ASSERT_EQ(applyWordList(list, text), stepByStepWordList(list, text)) << "list " << list << " text " << text;
    }
}

TEST(WordList, WorstListsOverTheLongestTextGiveTheirPinnedText) {
    // Too slow step by step to compare in a test (seconds each): the texts the step-by-step
    // rewrite gave for them.
    const std::string sText = std::string(32700, 'S') + "ST";
    std::string distinctAbsent;
    // Builds S0=X|S1=X and so on. The text has no digits, so none of these keys occurs, yet every
    // one differs and no search result can be reused for the next.
    for (int i = 0; i < 5000; ++i) distinctAbsent += (i ? "|S" : "S") + std::to_string(i) + "=X";
    // sText has 32702 bytes, just under the limit, with its only ST at the very end, so a search
    // has to cross all of it. For the empty key each pass puts one X before the first 255
    // characters, and after 256 passes nothing but X is left.
    const Replacement cases[] = {
        {"a value equal to its key", "ST=ST", sText, sText},
        {"a hundred thousand entries", entries("ST=ST", 100000), sText, sText},
        {"a hundred thousand absent entries, then one past the bound", entries("SX=Y", 100000) + "|ST=X", sText, sText},
        {"five thousand distinct absent keys", distinctAbsent, sText, sText},
        {"a value holding its key behind new text", "A=BA", std::string(32000, 'B') + "A", std::string(32766, 'B') + "A"},
        {"an empty key", "=X", sText, std::string(256, 'X')},
    };
    for (const Replacement& c : cases) EXPECT_EQ(applyWordList(c.list, c.text), c.expected) << c.why;
}

TEST(WordList, GivesUpPastItsSearchBudgetAndOnlyThen) {
    const std::string text = std::string(32700, 'S') + "ST";
    std::string distinctAbsent;
    for (int i = 0; i < 5000; ++i) distinctAbsent += (i ? "|S" : "S") + std::to_string(i) + "=X";
    // The text holds none of the keys, so plain searches would cross 5000 times 32702 bytes, about
    // 163 million, against a budget of 1048576. Giving up is reported as an empty optional, not as
    // a partly rewritten text.
    EXPECT_FALSE(ApplyWordListWithin(distinctAbsent, text, 1 << 20).has_value());
    EXPECT_EQ(ApplyWordListWithin("ST=STREET", "MAIN ST", 1 << 20), stepByStepWordList("ST=STREET", "MAIN ST"));
    // The flag is already set before the call. The same list and text finished within the budget
    // just above, so only the flag can explain the empty result.
    const std::atomic<bool> stopped{true};
    EXPECT_FALSE(ApplyWordListWithin("ST=STREET", "MAIN ST", 1 << 20, &stopped).has_value());
}

using WordListEditor = SpeechFixture;

TEST_F(WordListEditor, SaveWritesTheFileAndBuildsTheUpperCaseList) {
    Game& g = start();
    // The wide window stands for an open editor. Saving has to bring back the narrow width.
    tts().Width = speechWindowWidthWithEditor;
    tts().wordListEditorText = "rd=road\r\n";
    saveWordList(g);
    EXPECT_EQ(tts().wordList, "RD=ROAD") << "trailing separators are removed";
    // The file gets the editor's text plus one more CR LF, while the list in memory loses its
    // trailing separators.
    EXPECT_EQ(m.readFile("Speech.lst"), "rd=road\r\n\r\n");
    EXPECT_EQ(tts().wordListEditorText, "");
    EXPECT_EQ(tts().Width, speechWindowWidth);

    tts().wordListEditorText = "RD = Road\r\ncaf\xC3\xA9=Cafe\r\n\r\n\r\n";
    saveWordList(g);
    // Upper-casing goes beyond ASCII: the bytes C3 A9 become C3 89. Blanks around = survive, which
    // is why the next check gives two blanks before ROAD and none after it.
    EXPECT_EQ(tts().wordList, "RD = ROAD|CAF\xC3\x89=CAFE");
    EXPECT_EQ(applyWordList(tts().wordList, "MAIN RD ST"), "MAIN  ROADST");
    EXPECT_TRUE(m.dialogs.messages.empty());

    // Lines typed in the editor end in a bare LF; the file has CR LF between entries all the same.
    tts().wordListEditorText = "a=b\nc=d\r\ne=f\n";
    saveWordList(g);
    EXPECT_EQ(m.readFile("Speech.lst"), "a=b\r\nc=d\r\ne=f\r\n\r\n");
    EXPECT_EQ(tts().wordList, "A=B|C=D|E=F");
}

TEST_F(WordListEditor, FailedSaveStillBuildsTheListAndSaysSo) {
    Game& g = start();
    // A folder with the file's name makes the write fail. The list must still work for the running
    // game, and the failure is told in a message instead of an exception.
    ASSERT_EQ(::mkdir((m.runDir + "/Speech.lst").c_str(), 0755), 0);
    tts().wordListEditorText = "a=b\r\nc=d";
    saveWordList(g);
    EXPECT_EQ(tts().wordList, "A=B|C=D");
    ASSERT_EQ(m.dialogs.messages.size(), 1u);
    EXPECT_NE(m.dialogs.messages[0].first.find("not saved"), std::string::npos);
}

TEST_F(WordListEditor, EditListOpensTheEditorFromTheListAndClosesIt) {
    Game& g = start();
    tts().wordList = "A=1|B=2";
    // The same command opens and closes the editor, judged here by the width. Opening fills the
    // editor from the list and ends every entry with CR LF.
    editListMenu(g);
    EXPECT_EQ(tts().wordListEditorText, "A=1\r\nB=2\r\n");
    EXPECT_EQ(tts().Width, speechWindowWidthWithEditor);
    tts().wordListEditorText += "C=3";
    // Closing this way is not a save: C=3 stays in the editor text but does not reach the list.
    editListMenu(g);
    EXPECT_EQ(tts().Width, speechWindowWidth);
    EXPECT_EQ(tts().wordListEditorText, "A=1\r\nB=2\r\nC=3") << "closing keeps the editor's text";
    EXPECT_EQ(tts().wordList, "A=1|B=2");
}

TEST_F(WordListEditor, NoSaveDiscardsTheEditsOnly) {
    Game& g = start();
    tts().wordList = "A=1";
    tts().Visible = true;
    tts().Width = speechWindowWidthWithEditor;
    tts().wordListEditorText = "B=2";
    // Clears the editor and narrows the window, but leaves the list in use as it was.
    discardWordListEdits(g);
    EXPECT_EQ(tts().wordListEditorText, "");
    EXPECT_EQ(tts().Width, speechWindowWidth);
    EXPECT_EQ(tts().wordList, "A=1");
}

struct SortCase {
    const char* why;
    std::string editor, expected;
};

TEST_F(WordListEditor, SortOrdersLinesIgnoringCaseAndDropsEmptyOnes) {
    Game& g = start();
    // Lines are compared in upper case but kept as typed. So a counts as A, code 65, before Z, 90,
    // and _, 95. Compared in lower case, _ would come before a, 97. The result ends every line
    // with CR LF, even if the last one had none.
    const SortCase cases[] = {
        {"ascending, case ignored", "b=2\r\nA=1\r\nc=3", "A=1\r\nb=2\r\nc=3\r\n"},
        {"empty lines dropped", "b\r\n\r\na\r\n", "a\r\nb\r\n"},
        {"equal entries keep their order", "b=1\r\na=1\r\nA=1\r\n", "a=1\r\nA=1\r\nb=1\r\n"},
        {"upper-cased character codes order", "_=2\r\nZ=3\r\na=1\r\n", "a=1\r\nZ=3\r\n_=2\r\n"},
        {"bare line feeds end entries too", "y\nx", "x\r\ny\r\n"},
    };
    for (const SortCase& c : cases) {
        tts().wordListEditorText = c.editor;
        sortWordList(g);
        EXPECT_EQ(tts().wordListEditorText, c.expected) << c.why;
    }
    EXPECT_TRUE(m.dialogs.messages.empty());
}

TEST_F(WordListEditor, SortRefusesMoreThan2000Entries) {
    Game& g = start();
    std::string list;
    // Entries are built in falling order and the last has no line end, so the list holds exactly
    // 2000.
    for (int i = 2000; i >= 1; --i) list += "W" + std::to_string(i) + (i > 1 ? "\r\n" : "");
    // The added CR LF leaves an empty piece behind it, which counts as entry 2001. The sort is
    // refused and the text stays untouched.
    tts().wordListEditorText = list + "\r\n";
    sortWordList(g);
    ASSERT_EQ(m.dialogs.messages.size(), 1u);
    EXPECT_EQ(m.dialogs.messages[0].first, "Could not sort the list. Only 2000 entries allowed");
    EXPECT_EQ(tts().wordListEditorText, list + "\r\n");

    tts().wordListEditorText = list;
    sortWordList(g);
    EXPECT_EQ(m.dialogs.messages.size(), 1u);
    // Numbers sort as text, so W10 and W100 follow W1 and W2 comes much later. The 14 characters
    // end in the middle of a CR LF.
    EXPECT_EQ(tts().wordListEditorText.substr(0, 14), "W1\r\nW10\r\nW100\r");
}

TEST_F(WordListEditor, TestSpeaksWhatFollowsTheLastEqualsWithoutFlags) {
    Game& g = start();
    const std::pair<std::string, std::string> cases[] = {
        {"A=1\r\nB=two\r\n", "two\r\n"},
        {"no equals here", "no equals here"},
        {"X=" + std::string(300, 'y'), std::string(255, 'y')},
    };
    for (const auto& [editor, said] : cases) {
        // Clears the record of the case before, so that one entry means this call spoke once.
        m.speech.spoken.clear();
        tts().wordListEditorText = editor;
        testLastWordInList(g);
        ASSERT_EQ(m.speech.spoken.size(), 1u);
        // Everything behind the last = is spoken, line ends included, up to 255 characters.
        // Without an = it is the whole text. The second value is the flags, which must be 0.
        EXPECT_EQ(m.speech.spoken[0], (std::pair<std::string, int>{said, 0}));
    }
}

}  // namespace
}  // namespace sc
