// applyWordList with any list and any text (the input is the list, a NUL byte, then the text):
// it ends quickly, keeps the text within its limit, passes a longer text through untouched and
// keeps UTF-8 text UTF-8.
#include <cstddef>
#include <cstdint>
#include <string>

#include "speech/SpeechText.h"
#include "speech/WordList.h"
#include "tests/fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string input = sc::fuzz::text(data, size);
    const std::size_t nul = input.find('\0');
    const std::string list = input.substr(0, nul);
    std::string text = nul == std::string::npos ? std::string() : input.substr(nul + 1);
    // A short input stands for a text just over the limit.
    if (text.size() == 1 && text[0] == '+') text.assign(sc::wordListTextLimit + 1, 'A');

    const std::string out = sc::applyWordList(list, text);
    if (text.size() > sc::wordListTextLimit) FUZZ_CHECK(out == text);
    else FUZZ_CHECK(out.size() <= sc::wordListTextLimit);
    if (list.find('=') == std::string::npos) FUZZ_CHECK(out == text);
    if (sc::isValidUtf8(list) && sc::isValidUtf8(text)) FUZZ_CHECK(sc::isValidUtf8(out));
    return 0;
}
