#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>

#include "speech/WordList.h"
#include "speech/WordListEditor.h"
#include "tests/core/speech_fixture.h"

namespace sc {
namespace {

std::string repeated(const std::string& piece, std::size_t length) {
    std::string s;
    while (s.size() < length) s += piece;
    return s.substr(0, length);
}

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
    for (const Replacement& c : cases) EXPECT_EQ(ApplyWordList(c.list, c.text), c.expected) << c.why;
}

using WordListEditor = SpeechFixture;

TEST_F(WordListEditor, SaveWritesTheFileAndBuildsTheUpperCaseList) {
    Game& g = start();
    tts().Width = ttsWidthEditor;
    tts().TalkBox = "rd=road\r\n";
    saveWordList(g);
    EXPECT_EQ(tts().wordList, "RD=ROAD") << "trailing separators are removed";
    EXPECT_EQ(m.readFile("Speech.lst"), "rd=road\r\n\r\n");
    EXPECT_EQ(tts().TalkBox, "");
    EXPECT_EQ(tts().Width, ttsWidthClosed);

    tts().TalkBox = "RD = Road\r\ncaf\xC3\xA9=Cafe\r\n\r\n\r\n";
    saveWordList(g);
    EXPECT_EQ(tts().wordList, "RD = ROAD|CAF\xC3\x89=CAFE");
    EXPECT_EQ(ApplyWordList(tts().wordList, "MAIN RD ST"), "MAIN  ROADST");
    EXPECT_TRUE(m.dialogs.messages.empty());

    // Lines typed in the editor end in a bare LF; the file has CR LF between entries all the same.
    tts().TalkBox = "a=b\nc=d\r\ne=f\n";
    saveWordList(g);
    EXPECT_EQ(m.readFile("Speech.lst"), "a=b\r\nc=d\r\ne=f\r\n\r\n");
    EXPECT_EQ(tts().wordList, "A=B|C=D|E=F");
}

TEST_F(WordListEditor, FailedSaveStillBuildsTheListAndSaysSo) {
    Game& g = start();
    ASSERT_EQ(::mkdir((m.runDir + "/Speech.lst").c_str(), 0755), 0);
    tts().TalkBox = "a=b\r\nc=d";
    saveWordList(g);
    EXPECT_EQ(tts().wordList, "A=B|C=D");
    ASSERT_EQ(m.dialogs.messages.size(), 1u);
    EXPECT_NE(m.dialogs.messages[0].first.find("not saved"), std::string::npos);
}

TEST_F(WordListEditor, EditListOpensTheEditorFromTheListAndClosesIt) {
    Game& g = start();
    tts().wordList = "A=1|B=2";
    editListMenu(g);
    EXPECT_EQ(tts().TalkBox, "A=1\r\nB=2\r\n");
    EXPECT_EQ(tts().Width, ttsWidthEditor);
    tts().TalkBox += "C=3";
    editListMenu(g);
    EXPECT_EQ(tts().Width, ttsWidthClosed);
    EXPECT_EQ(tts().TalkBox, "A=1\r\nB=2\r\nC=3") << "closing keeps the editor's text";
    EXPECT_EQ(tts().wordList, "A=1|B=2");
}

TEST_F(WordListEditor, NoSaveDiscardsTheEditsOnly) {
    Game& g = start();
    tts().wordList = "A=1";
    tts().Visible = true;
    tts().Width = ttsWidthEditor;
    tts().TalkBox = "B=2";
    discardWordListEdits(g);
    EXPECT_EQ(tts().TalkBox, "");
    EXPECT_EQ(tts().Width, ttsWidthClosed);
    EXPECT_EQ(tts().wordList, "A=1");
}

struct SortCase {
    const char* why;
    std::string editor, expected;
};

TEST_F(WordListEditor, SortOrdersLinesIgnoringCaseAndDropsEmptyOnes) {
    Game& g = start();
    const SortCase cases[] = {
        {"ascending, case ignored", "b=2\r\nA=1\r\nc=3", "A=1\r\nb=2\r\nc=3\r\n"},
        {"empty lines dropped", "b\r\n\r\na\r\n", "a\r\nb\r\n"},
        {"equal entries keep their order", "b=1\r\na=1\r\nA=1\r\n", "a=1\r\nA=1\r\nb=1\r\n"},
        {"upper-cased character codes order", "_=2\r\nZ=3\r\na=1\r\n", "a=1\r\nZ=3\r\n_=2\r\n"},
        {"bare line feeds end entries too", "y\nx", "x\r\ny\r\n"},
    };
    for (const SortCase& c : cases) {
        tts().TalkBox = c.editor;
        sortWordList(g);
        EXPECT_EQ(tts().TalkBox, c.expected) << c.why;
    }
    EXPECT_TRUE(m.dialogs.messages.empty());
}

TEST_F(WordListEditor, SortRefusesMoreThan2000Entries) {
    Game& g = start();
    std::string list;
    for (int i = 2000; i >= 1; --i) list += "W" + std::to_string(i) + (i > 1 ? "\r\n" : "");
    tts().TalkBox = list + "\r\n";
    sortWordList(g);
    ASSERT_EQ(m.dialogs.messages.size(), 1u);
    EXPECT_EQ(m.dialogs.messages[0].first, "Could not sort the list. Only 2000 entries allowed");
    EXPECT_EQ(tts().TalkBox, list + "\r\n");

    tts().TalkBox = list;
    sortWordList(g);
    EXPECT_EQ(m.dialogs.messages.size(), 1u);
    EXPECT_EQ(tts().TalkBox.substr(0, 14), "W1\r\nW10\r\nW100\r");
}

TEST_F(WordListEditor, TestSpeaksWhatFollowsTheLastEqualsWithoutFlags) {
    Game& g = start();
    const std::pair<std::string, std::string> cases[] = {
        {"A=1\r\nB=two\r\n", "two\r\n"},
        {"no equals here", "no equals here"},
        {"X=" + std::string(300, 'y'), std::string(255, 'y')},
    };
    for (const auto& [editor, said] : cases) {
        m.speech.spoken.clear();
        tts().TalkBox = editor;
        testLastWordInList(g);
        ASSERT_EQ(m.speech.spoken.size(), 1u);
        EXPECT_EQ(m.speech.spoken[0], (std::pair<std::string, int>{said, 0}));
    }
}

}  // namespace
}  // namespace sc
