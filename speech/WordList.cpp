#include "speech/WordList.h"

#include "speech/SpeechText.h"

namespace sc {

std::string ApplyWordList(const std::string& wordList, const std::string& text) {
    if (text.size() > wordListTextLimit) return text;
    std::string out = text;
    int steps = 1;
    std::size_t start = 0;
    for (;;) {
        if (++steps > wordListStepLimit) return out;
        const std::size_t bar = wordList.find('|', start);
        const std::size_t end = bar == std::string::npos ? wordList.size() : bar;
        const std::string entry = wordList.substr(start, end - start);
        const std::size_t eq = entry.find('=');
        // An entry without "=" (an empty list or an empty line too) ends the processing.
        if (eq == std::string::npos) return out;
        const std::string key = entry.substr(0, eq);
        const std::string value = entry.substr(eq + 1, utf8PrefixBytes(entry, eq + 1, 255));
        for (;;) {
            if (++steps > wordListStepLimit) return out;
            // An empty key counts as found at the start of any non-empty text.
            const std::size_t at = out.empty() ? std::string::npos : out.find(key);
            if (at == std::string::npos) break;
            const std::size_t after = at + key.size();
            const std::size_t tail = utf8PrefixBytes(out, after, 255);
            // A value that holds its key behind new text grows the text at every step: it stops at
            // its last size within the limit.
            if (at + value.size() + tail > wordListTextLimit) return out;
            // In place: only the cut tail and the value move, not the text before the match.
            out.resize(after + tail);
            out.replace(at, key.size(), value);
        }
        if (bar == std::string::npos) return out;
        start = bar + 1;
    }
}

}  // namespace sc
