/*
 * The captions themselves hold the numbers, so each read parses the text again, and a score change
 * parses, adds and writes the caption back. The parser and the figure test share one prefix scan,
 * so they agree on where the digits begin.
 */
#include "state/ScoreText.h"

#include <cctype>

#include "state/Game.h"

namespace sc {

namespace {

// Where the digits start, past blanks and a sign; `negative` says whether the sign was a minus.
std::size_t digitsStart(const std::string& text, bool& negative) {
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    return i;
}

}  // namespace

long long textNumber(const std::string& text) {
    bool negative = false;
    std::size_t i = digitsStart(text, negative);
    long long v = 0;
    bool any = false;
    while (i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]))) {
        any = true;
        // Digits stop counting once v reaches 10^15, so v stays below 10^16 and cannot overflow;
        // further digits are still stepped over.
        if (v < 1'000'000'000'000'000LL) v = v * 10 + (text[i] - '0');
        ++i;
    }
    if (!any) return 0;
    return negative ? -v : v;
}

bool startsWithNumber(const std::string& text) {
    bool negative = false;
    const std::size_t i = digitsStart(text, negative);
    return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

void addToScore(Cockpit& f, long long amount) {
    f.scoreLabel.caption = std::to_string(textNumber(f.scoreLabel.caption) + amount);
}

long long clockValue(Game& g) { return textNumber(g.window.clockLabel.caption); }

}  // namespace sc
