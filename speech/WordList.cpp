#include "speech/WordList.h"

#include <string.h>

#include <algorithm>
#include <limits>
#include <string_view>
#include <unordered_set>

#include "speech/SpeechText.h"

namespace sc {

namespace {

// Leftmost occurrence of `key` in `text` at or after `from`. memmem stays linear in the text
// whatever the key, where a plain find can compare the whole key at every byte.
std::size_t findKey(const std::string& text, std::string_view key, std::size_t from) {
    // An empty key counts as found at the start of any non-empty text.
    if (key.empty()) return text.empty() ? std::string::npos : 0;
    if (from >= text.size()) return std::string::npos;
    const void* hit = memmem(text.data() + from, text.size() - from, key.data(), key.size());
    return hit ? static_cast<std::size_t>(static_cast<const char*>(hit) - text.data()) : std::string::npos;
}

}  // namespace

std::optional<std::string> ApplyWordListWithin(const std::string& wordList, const std::string& text,
                                               std::size_t searchBudget, const std::atomic<bool>* stop) {
    if (text.size() > wordListTextLimit) return text;
    std::string out = text;
    const std::string_view list(wordList);
    // Keys already searched for in vain since the text last changed: a list that repeats an
    // entry many times searches the text once for it.
    std::unordered_set<std::string_view> absentKeys;
    std::size_t searched = 0;
    int steps = 1;
    std::size_t start = 0;
    for (;;) {
        if (++steps > wordListStepLimit) return out;
        const std::size_t bar = list.find('|', start);
        const std::size_t end = bar == std::string_view::npos ? list.size() : bar;
        const std::string_view entry = list.substr(start, end - start);
        const std::size_t eq = entry.find('=');
        // An entry without "=" (an empty list or an empty line too) ends the processing.
        if (eq == std::string_view::npos) return out;
        const std::string_view key = entry.substr(0, eq);
        const std::string entryText(entry);
        const std::string value = entryText.substr(eq + 1, utf8PrefixBytes(entryText, eq + 1, 255));
        std::size_t from = 0;
        for (;;) {
            if (++steps > wordListStepLimit) return out;
            if (absentKeys.count(key)) break;
            if ((stop && stop->load(std::memory_order_relaxed)) || searched > searchBudget) return std::nullopt;
            searched += out.size() - std::min(from, out.size()) + key.size();
            const std::size_t at = findKey(out, key, from);
            if (at == std::string::npos) {
                absentKeys.insert(key);
                break;
            }
            const std::size_t after = at + key.size();
            const std::size_t tail = utf8PrefixBytes(out, after, 255);
            // A value that holds its key behind new text grows the text at every step: it stops at
            // its last size within the limit.
            if (at + value.size() + tail > wordListTextLimit) return out;
            // A step that leaves the text as it was is repeated to the step bound, each time on the
            // same text with the same key: the text returned is this one.
            if (out.size() - at == value.size() + tail && out.compare(at, value.size(), value) == 0 &&
                out.compare(at + value.size(), tail, out, after, tail) == 0)
                return out;
            // In place: only the cut tail and the value move, not the text before the match.
            out.resize(after + tail);
            out.replace(at, key.size(), value);
            absentKeys.clear();
            // Everything before the match was searched and held no key that ends before it: the
            // next match starts at most a key's length back.
            from = at + 1 >= key.size() ? at + 1 - key.size() : 0;
        }
        if (bar == std::string_view::npos) return out;
        start = bar + 1;
    }
}

std::string applyWordList(const std::string& wordList, const std::string& text) {
    return *ApplyWordListWithin(wordList, text, std::numeric_limits<std::size_t>::max());
}

}  // namespace sc
