/*
 * Turns text into timed notes, chords and drum hits. Each parser walks left to right with a
 * running beat, which notes advance by their written length, chords by an equal share of the bar,
 * and drum characters by a fixed step. Input a parser rejects throws std::runtime_error, so the
 * caller gets no partial result. Tokens are views into the caller's text, which must stay alive
 * during the parse, but the results keep no views.
 */
#include "score.h"

#include <cctype>
#include <cmath>
#include <map>
#include <stdexcept>
#include <string>

namespace wavsynth {

namespace {
constexpr float kNormalVelocity = 0.8f;
constexpr float kAccentVelocity = 1.0f;
constexpr double kStaccato = 0.45;

// Splits on runs of whitespace and drops empty pieces. A bar line is recognised only as a token of
// its own, so it needs a space on both sides.
std::vector<std::string_view> tokens(std::string_view text) {
    std::vector<std::string_view> out;
    std::size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        const std::size_t start = i;
        while (i < text.size() && !std::isspace(static_cast<unsigned char>(text[i]))) ++i;
        if (i > start) out.push_back(text.substr(start, i - start));
    }
    return out;
}

// Being noreturn lets parseNumber end in a call to it without returning a value.
[[noreturn]] void fail(std::string_view what, std::string_view token) {
    throw std::runtime_error(std::string(what) + ": '" + std::string(token) + "'");
}

double parseNumber(std::string_view s, std::string_view token) {
    try {
        std::size_t used = 0;
        const double v = std::stod(std::string(s), &used);
        // stod stops at the first character it can't use, so "1.5x" would pass as 1.5 without this
        // check. The runtime_error thrown here is not a logic_error and so escapes the catch
        // below, which handles stod's own exceptions.
        if (used != s.size()) fail("bad number", token);
        return v;
    } catch (const std::logic_error&) {
        fail("bad number", token);
    }
}

double parseLength(std::string_view s, std::string_view token) {
    const auto slash = s.find('/');
    if (slash == std::string_view::npos) return parseNumber(s, token);
    const double den = parseNumber(s.substr(slash + 1), token);
    if (den == 0.0) fail("zero denominator", token);
    return parseNumber(s.substr(0, slash), token) / den;
}

// Reads a note letter and accidental from the front of `s`; returns the pitch class.
int pitchClass(std::string_view& s, std::string_view token) {
    static const std::map<char, int> letters = {{'C', 0}, {'D', 2}, {'E', 4}, {'F', 5}, {'G', 7}, {'A', 9}, {'B', 11}};
    if (s.empty() || !letters.count(s[0])) fail("bad pitch", token);
    int pc = letters.at(s[0]);
    s.remove_prefix(1);
    if (!s.empty() && s[0] == '#') {
        ++pc;
        s.remove_prefix(1);
    } else if (!s.empty() && s[0] == 'b') {
        --pc;
        s.remove_prefix(1);
    }
    // Wraps accidentals that leave the octave: Cb is -1 and becomes 11, B# is 12 and becomes 0.
    return (pc + 12) % 12;
}

void checkBarLine(double beat, double startBeat, int beatsPerBar, std::string_view text) {
    const double inBar = std::fmod(beat - startBeat, static_cast<double>(beatsPerBar));
    // Lengths such as 1/3 add up with rounding error. A sum just under a bar line leaves almost a
    // full bar as remainder instead of 0, so both ends of the range are accepted.
    if (std::fabs(inBar) > 1e-6 && std::fabs(inBar - beatsPerBar) > 1e-6) {
        throw std::runtime_error("bar line off the beat grid at beat " + std::to_string(beat) + " in '" +
                                 std::string(text.substr(0, 40)) + "...'");
    }
}
}  // namespace

int parsePitch(std::string_view name) {
    std::string_view rest = name;
    const int pc = pitchClass(rest, name);
    const int octave = static_cast<int>(parseNumber(rest, name));
    // Cb and B# cross the octave boundary the other way round.
    int midi = 12 * (octave + 1) + pc;
    // The wrapped pitch class puts Cb4 at 71, an octave high, so it drops to 59, the same as B3.
    // B#3 comes out as 48 and rises to 60 in the same way.
    if (name.size() > 1 && name[0] == 'C' && name[1] == 'b') midi -= 12;
    if (name.size() > 1 && name[0] == 'B' && name[1] == '#') midi += 12;
    return midi;
}

std::vector<Note> parseNotes(std::string_view text, double startBeat, int beatsPerBar) {
    std::vector<Note> notes;
    double beat = startBeat;
    for (std::string_view token : tokens(text)) {
        if (token == "|") {
            checkBarLine(beat, startBeat, beatsPerBar, text);
            continue;
        }
        std::string_view body = token;
        float velocity = kNormalVelocity;
        double play = 1.0;
        // Suffixes are peeled from the end, so they can come in either order and be combined.
        while (!body.empty() && (body.back() == '!' || body.back() == '*')) {
            if (body.back() == '!') velocity = kAccentVelocity;
            if (body.back() == '*') play = kStaccato;
            body.remove_suffix(1);
        }
        const auto colon = body.find(':');
        if (colon == std::string_view::npos) fail("note without length", token);
        const double length = parseLength(body.substr(colon + 1), token);
        if (length <= 0.0) fail("length must be positive", token);
        std::string_view pitches = body.substr(0, colon);
        if (pitches != "r") {
            while (!pitches.empty()) {
                const auto plus = pitches.find('+');
                // Pitches joined by '+' share one onset and length. For the last pitch find
                // returns npos, and substr then takes all that is left.
                notes.push_back({beat, length * play, parsePitch(pitches.substr(0, plus)), velocity});
                if (plus == std::string_view::npos) break;
                pitches.remove_prefix(plus + 1);
            }
        }
        // Advances by the written length, not the played one: "C4:1*" sounds for 0.45 beats, but
        // the next note still starts a full beat later.
        beat += length;
    }
    return notes;
}

// Needs both a major third and a minor seventh, so 7, 9 and 7b9 qualify while m7 and maj7 do not.
bool Chord::dominant() const {
    bool major3 = false, minor7 = false;
    for (int i : intervals) {
        major3 = major3 || i == 4;
        minor7 = minor7 || i == 10;
    }
    return major3 && minor7;
}

std::vector<Chord> parseChords(std::string_view text, int beatsPerBar) {
    static const std::map<std::string_view, std::vector<int>> qualities = {
        {"", {0, 4, 7}},           {"maj", {0, 4, 7}},       {"m", {0, 3, 7}},          {"6", {0, 4, 7, 9}},
        {"m6", {0, 3, 7, 9}},      {"7", {0, 4, 7, 10}},     {"m7", {0, 3, 7, 10}},     {"maj7", {0, 4, 7, 11}},
        {"9", {0, 4, 7, 10, 14}},  {"7b9", {0, 4, 7, 10, 13}}, {"dim7", {0, 3, 6, 9}},  {"sus", {0, 5, 7}},
    };
    std::vector<Chord> chords;
    std::vector<std::string_view> bar;
    double beat = 0.0;
    // A chord's length depends on how many share its bar, so symbols are collected and only turned
    // into chords when the bar ends: "Gm7 C7" in a bar of 4 gives 2 beats each. An empty bar adds
    // no chord and no time.
    auto flush = [&]() {
        if (bar.empty()) return;
        const double each = static_cast<double>(beatsPerBar) / static_cast<double>(bar.size());
        for (std::string_view symbol : bar) {
            std::string_view rest = symbol;
            const int root = pitchClass(rest, symbol);
            const auto q = qualities.find(rest);
            if (q == qualities.end()) fail("unknown chord quality", symbol);
            chords.push_back({beat, each, root, q->second});
            beat += each;
        }
        bar.clear();
    };
    for (std::string_view token : tokens(text)) {
        if (token == "|") {
            flush();
        } else {
            bar.push_back(token);
        }
    }
    // The last bar may lack a closing '|'.
    flush();
    return chords;
}

std::vector<Hit> parseHits(std::string_view pattern, double startBeat, double step) {
    std::vector<Hit> hits;
    double beat = startBeat;
    for (char c : pattern) {
        switch (c) {
            case 'X': hits.push_back({beat, 1.0f}); break;
            case 'x': hits.push_back({beat, 0.75f}); break;
            case 'o': hits.push_back({beat, 0.45f}); break;
            // A rest leaves the switch and still advances the beat, while '|' and spaces use
            // continue to skip that step. With a step of 0.5, "x.|x." hits at 0 and 1.
            case '.': break;
            case '|':
            case ' ': continue;
            default: throw std::runtime_error(std::string("bad drum step '") + c + "'");
        }
        beat += step;
    }
    return hits;
}

}  // namespace wavsynth
