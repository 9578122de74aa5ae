/*
 * Turns the synthesiser's voice list into the names a player chooses from, and finds the preferred
 * voice for a language. Names are cleaned first, then sorted by a folded key that is never shown,
 * and only then made unique, so the sort order decides which voice keeps the plain name. The
 * identifier travels with each name and links a choice back to its listed voice.
 */
#include "speech/VoiceNames.h"

#include <algorithm>
#include <cctype>
#include <set>

namespace sc {

namespace {

// The base letter of each of U+00C0..U+017F, so "Māori" sorts among the other "Ma" names.
constexpr char accentedLetters[] =
    "AAAAAAACEEEEIIIIDNOOOOO*OUUUUYTsaaaaaaaceeeeiiiidnooooo/ouuuuyty"
    "AaAaAaCcCcCcCcDdDdEeEeEeEeEeGgGgGgGgHhHhIiIiIiIiIiIiJjKkkLlLlLlLlLlNnNnNnnNnOoOoOoOoRrRrRrSsSsSsSsTtTtTtUuUuUuUuUuUuWwYyYZzZzZzs";
// The table needs one letter per code point, 192 in all; the subtracted 1 is the terminating NUL.
static_assert(sizeof accentedLetters - 1 == 0x180 - 0xC0);

// The name as it is read when looking one up in a list: lower case, accents dropped.
std::string sortKey(const std::string& name) {
    std::string key;
    for (std::size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (c < 0x80) {
            key += static_cast<char>(std::tolower(c));
            continue;
        }
        // A two-byte UTF-8 letter in U+00C0..U+017F: its base letter; anything else sorts after z.
        if ((c == 0xC3 || c == 0xC4 || c == 0xC5) && i + 1 < name.size()) {
            // Joins the low five bits of the lead byte to the low six of the next. For "ā", bytes
            // C4 81, that is 4 * 64 + 1 = 0x101, table index 65, letter "a", so "Māori" gets the
            // key "maori".
            const unsigned cp = ((c & 0x1Fu) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3Fu);
            if (cp >= 0xC0 && cp < 0x180) {
                key += static_cast<char>(std::tolower(static_cast<unsigned char>(accentedLetters[cp - 0xC0])));
                ++i;
                continue;
            }
        }
        // std::string compares bytes as unsigned values, so a byte of 0x80 or more ranks above
        // every ASCII letter.
        key += static_cast<char>(c);
    }
    return key;
}

// Takes the first language in listed order, whatever its priority number.
std::string firstLanguage(const ListedVoice& voice) {
    return voice.languages.empty() ? voice.identifier : voice.languages.front().second;
}

}  // namespace

std::string readableVoiceName(const ListedVoice& voice) {
    std::string name;
    for (char c : voice.name) {
        if (c == '_' || c == '\t') c = ' ';
        // Drops leading blanks and all but the first of a run; the loop below removes a trailing
        // one. "_English__(America)_" becomes "English (America)".
        if (c == ' ' && (name.empty() || name.back() == ' ')) continue;
        name += c;
    }
    while (!name.empty() && name.back() == ' ') name.pop_back();
    return name.empty() ? voice.identifier : name;
}

std::vector<VoiceChoice> voiceChoices(const std::vector<ListedVoice>& listed) {
    struct Entry {
        std::string key;
        VoiceChoice choice;
        std::string language;
    };
    std::vector<Entry> entries;
    for (const ListedVoice& v : listed) {
        if (v.identifier.empty()) continue;  // nothing would select it
        VoiceChoice c{readableVoiceName(v), v.identifier};
        // Braced initialisers are evaluated left to right, so the key is built from c.name before
        // c is moved away.
        entries.push_back({sortKey(c.name), std::move(c), firstLanguage(v)});
    }
    // Stability matters for equal keys: the voice listed first stays first and keeps the untagged
    // name.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.key < b.key; });
    std::vector<VoiceChoice> choices;
    std::set<std::string> taken;
    for (Entry& e : entries) {
        // Three voices named "English", the later two both tagged en-us, become "English",
        // "English [en-us]" and "English [en-us] 2".
        if (!taken.insert(e.choice.name).second) {
            const std::string tagged = e.choice.name + " [" + e.language + "]";
            e.choice.name = tagged;
            for (int n = 2; !taken.insert(e.choice.name).second; ++n) e.choice.name = tagged + " " + std::to_string(n);
        }
        choices.push_back(std::move(e.choice));
    }
    return choices;
}

int preferredVoice(const std::vector<ListedVoice>& listed, const std::vector<VoiceChoice>& choices,
                   const std::string& language) {
    const ListedVoice* best = nullptr;
    int bestPriority = 0;
    for (const ListedVoice& v : listed) {
        for (const auto& [priority, tag] : v.languages) {
            // The strict comparison lets the voice listed first win when priorities are equal.
            // Tags must match exactly, case included.
            if (tag == language && (!best || priority < bestPriority)) {
                best = &v;
                bestPriority = priority;
            }
        }
    }
    if (!best) return -1;
    for (std::size_t i = 0; i < choices.size(); ++i)
        if (choices[i].identifier == best->identifier) return static_cast<int>(i);
    // Reached when the best voice is not among the choices, for instance because it has no
    // identifier and voiceChoices left it out.
    return -1;
}

}  // namespace sc
