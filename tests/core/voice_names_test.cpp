// The speech window's voice list: readable names, in the order a person looks for them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "speech/VoiceNames.h"

namespace sc {
namespace {

TEST(VoiceNames, TheSynthesisersNamesReadAsWords) {
    const struct {
        ListedVoice voice;
        const char* shown;
    } cases[] = {
        {{"English_(Great_Britain)", "gmw/en", {{2, "en-gb"}}}, "English (Great Britain)"},
        {{"Cherokee ", "iro/chr", {{5, "chr-US-Qaaa-x-west"}}}, "Cherokee"},  // a stray blank would never match a saved name
        {{"Chinese (Mandarin,  latin as Pinyin)", "sit/cmn", {}}, "Chinese (Mandarin, latin as Pinyin)"},
        {{"M\xC4\x81ori", "poz/mi", {{5, "mi"}}}, "M\xC4\x81ori"},
        {{" _ ", "art/x", {}}, "art/x"},  // no name at all: what selects it
    };
    for (const auto& c : cases) EXPECT_EQ(readableVoiceName(c.voice), c.shown) << c.voice.identifier;
}

TEST(VoiceNames, TheListIsAlphabeticalAsAPersonReadsItAndEveryNameChoosesOneVoice) {
    const std::vector<ListedVoice> listed = {
        {"Welsh", "cel/cy", {{5, "cy"}}},
        {"English_(America)", "gmw/en-US", {{2, "en-us"}, {3, "en"}}},
        {"Malay", "poz/ms", {{5, "ms"}}},
        {"M\xC4\x81ori", "poz/mi", {{5, "mi"}}},
        {"english (Scotland)", "gmw/en-GB-scotland", {{5, "en-gb-scotland"}, {4, "en"}}},
        {"Chinese (Cantonese)", "sit/yue", {{5, "yue"}}},
        {"English_(Great_Britain)", "gmw/en", {{2, "en-gb"}, {2, "en"}}},
        {"Chinese (Cantonese)", "sit/yue-x", {{5, "zh-yue"}}},
        {"Chinese (Cantonese)", "sit/yue-y", {{5, "zh-yue"}}},
        {"Nameless", "", {{5, "xx"}}},  // nothing would select it
    };
    const std::vector<std::string> expected = {
        "Chinese (Cantonese)",
        "Chinese (Cantonese) [zh-yue]",
        "Chinese (Cantonese) [zh-yue] 2",
        "English (America)",
        "English (Great Britain)",
        "english (Scotland)",
        "Malay",
        "M\xC4\x81ori",  // among the "Ma" names, not after "Z"
        "Welsh",
    };
    const std::vector<VoiceChoice> choices = voiceChoices(listed);
    std::vector<std::string> names;
    for (const VoiceChoice& c : choices) names.push_back(c.name);
    EXPECT_EQ(names, expected);
    EXPECT_EQ(choices[1].identifier, "sit/yue-x") << "names that tie keep the synthesiser's order";
    EXPECT_EQ(choices[4].identifier, "gmw/en");

    // The voice spoken with at start: the lowest priority number for the language, first on a tie.
    const struct {
        const char* language;
        const char* identifier;  // nullptr: none
    } preferred[] = {{"en", "gmw/en"}, {"en-gb-scotland", "gmw/en-GB-scotland"}, {"zh-yue", "sit/yue-x"}, {"fr", nullptr}};
    for (const auto& p : preferred) {
        const int i = preferredVoice(listed, choices, p.language);
        if (!p.identifier) {
            EXPECT_EQ(i, -1) << p.language;
        } else {
            ASSERT_GE(i, 0) << p.language;
            EXPECT_EQ(choices[static_cast<std::size_t>(i)].identifier, p.identifier) << p.language;
        }
    }
}

}  // namespace
}  // namespace sc
