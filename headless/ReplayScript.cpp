/*
 * Turns script text into a ReplayScript, and one timed input back into a line the parser accepts.
 * parseScript goes line by line: seed, screen and setting fill fields of the script, while run,
 * digest, soak and at append steps in file order, with readInput handling what follows the time.
 * The first bad line ends the parse and is reported through ScriptError. Reader and writer share
 * the menuNames table and the escape and unescape pair, so a change to the grammar on one side
 * needs its twin on the other.
 */
#include "headless/ReplayScript.h"

#include <cctype>
#include <cmath>
#include <cstdio>
#include <istream>
#include <map>
#include <sstream>

namespace sc::headless {

namespace {

// The names scripts have always used for the menu items; recorded scripts keep using them.
const std::map<std::string, MenuId> menuNames = {{"ex", MenuId::exitGame},
                                                 {"NGame", MenuId::newGame},
                                                 {"UMouse", MenuId::useMouse},
                                                 {"UJoy", MenuId::useJoystick},
                                                 {"Mus", MenuId::music},
                                                 {"NoAs", MenuId::noAsteroids},
                                                 {"FakeA", MenuId::fakeAsteroids},
                                                 {"NoTie", MenuId::noFighters},
                                                 {"FakeTie", MenuId::fakeFighters},
                                                 {"SR", MenuId::voice},
                                                 {"ANS", MenuId::announceAsteroids},
                                                 {"ANF", MenuId::announceFighters},
                                                 {"ANSH", MenuId::announceShields},
                                                 {"ANND", MenuId::announceDamage},
                                                 {"PP", MenuId::pause},
                                                 {"TTS", MenuId::speechSetup},
                                                 {"SetV", MenuId::setVolumes},
                                                 {"Hlp", MenuId::help}};

// Only the reader uses this table: scriptLine spells the same words out as literals, so a new or
// renamed input must be changed there too.
const std::map<std::string, ScriptInput::Kind> inputNames = {
    {"key", ScriptInput::Kind::key},     {"move", ScriptInput::Kind::move},   {"down", ScriptInput::Kind::down},
    {"joy", ScriptInput::Kind::joy},     {"unjoy", ScriptInput::Kind::unjoy}, {"menu", ScriptInput::Kind::menu},
    {"clip", ScriptInput::Kind::clip},   {"leave", ScriptInput::Kind::leave}, {"back", ScriptInput::Kind::back},
    {"close", ScriptInput::Kind::close}, {"ok", ScriptInput::Kind::ok},       {"menubar", ScriptInput::Kind::menubar},
    {"quit", ScriptInput::Kind::quit}};

// A number that is the whole word and finite.
template <typename T>
bool readNumber(std::istream& in, T& out) {
    // Taking the whole word first exposes trailing junk: for an int, 12x stops at the x and 1.5 at
    // the point, so eof is not reached and the word is refused. out is written only on success, so
    // a default survives a failed read.
    std::string word;
    if (!(in >> word)) return false;
    std::istringstream w(word);
    T v;
    if (!(w >> v) || !w.eof()) return false;
    if constexpr (std::is_floating_point_v<T>)
        if (!std::isfinite(v)) return false;
    out = v;
    return true;
}

// Trailing blanks are accepted. A word that is found is consumed, so this has to be the last test
// on a line.
bool nothingMore(std::istream& in) {
    std::string extra;
    return !(in >> extra);
}

// Undoes escape. A backslash before anything but n, r or t gives that character itself, which
// covers both the doubled backslash and the protected leading blank; a lone backslash at the very
// end is kept.
std::string unescape(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        switch (s[++i]) {
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            default: out += s[i]; break;
        }
    }
    return out;
}

// Line breaks must go because a script line ends at the first one. A leading space before hi
// becomes backslash, space, hi: readInput skips blanks only up to the backslash, and unescape then
// restores the space.
std::string escape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\\': out += "\\\\"; break;
            default:
                // A blank at the start (a space, a form feed...) would be taken for the gap after the word.
                if (out.empty() && std::isspace(static_cast<unsigned char>(c))) out += '\\';
                out += c;
                break;
        }
    }
    return out;
}

// Reads what follows `at T NAME`; empty when it is right, else what is wrong.
std::string readInput(std::istream& in, const std::string& name, ScriptInput& input) {
    const auto kind = inputNames.find(name);
    if (kind == inputNames.end()) return "unknown input '" + name + "'";
    input.kind = kind->second;
    using K = ScriptInput::Kind;
    switch (input.kind) {
        case K::key: {
            std::string c;
            if (!(in >> c)) return "key needs a character or its code";
            // Length decides the meaning: key 5 is the character 5, code 53, while key 05 is code
            // 5 and key 65 is the letter A.
            if (c.size() == 1) {
                input.key = static_cast<unsigned char>(c[0]);
            } else {
                std::istringstream code(c);
                if (!readNumber(code, input.key) || input.key < 0 || input.key > 255)
                    return "key '" + c + "' is neither one character nor a code from 0 to 255";
            }
            break;
        }
        case K::move:
            if (!readNumber(in, input.x) || !readNumber(in, input.y)) return "move needs X Y";
            // Skipping blanks first makes a line with trailing spaces count as ended, so the
            // optional pair is read only when a word is there. Then both are required: move 10 20
            // 1 is refused.
            if (in >> std::ws; !in.eof() && (!readNumber(in, input.buttons) || !readNumber(in, input.shift)))
                return "move takes X Y, or X Y BUTTONS SHIFT";
            break;
        case K::down:
            if (!readNumber(in, input.buttons) || !readNumber(in, input.x) || !readNumber(in, input.y))
                return "down needs BUTTON X Y";
            if (in >> std::ws; !in.eof() && !readNumber(in, input.shift))
                return "down takes BUTTON X Y, or BUTTON X Y SHIFT";
            break;
        case K::joy:
            if (!readNumber(in, input.joystick.x) || !readNumber(in, input.joystick.y) ||
                !readNumber(in, input.joystick.buttons))
                return "joy needs X Y BUTTONS";
            break;
        case K::menu: {
            std::string item;
            if (!(in >> item)) return "menu needs an item";
            const std::optional<MenuId> id = menuNamed(item);
            if (!id) return "unknown menu item: " + item;
            input.menu = *id;
            break;
        }
        case K::clip: {
            std::string text;
            // The text is the rest of the line, inner and trailing blanks included, so this case
            // returns at once instead of going through nothingMore. With nothing after clip the
            // text is empty.
            std::getline(in >> std::ws, text);
            input.text = unescape(text);
            return "";
        }
        case K::close:
            // performInput tests only for levels and takes any other text as the speech window, so
            // the word has to be checked here.
            if (!(in >> input.text) || (input.text != "levels" && input.text != "speech"))
                return "close needs levels or speech";
            break;
        // A missing name is no error: the text stays empty, which means the menu bar closed.
        case K::menubar: in >> input.text; break;
        case K::unjoy:
        case K::leave:
        case K::back:
        case K::ok:
        case K::quit: break;
    }
    return nothingMore(in) ? "" : "too many words for " + name;
}

}  // namespace

std::string ScriptError::text() const { return "line " + std::to_string(line) + ": " + message; }

std::optional<MenuId> menuNamed(const std::string& name) {
    const auto it = menuNames.find(name);
    if (it == menuNames.end()) return std::nullopt;
    return it->second;
}

// The table is keyed by name, so the way back is a linear search. An id without an entry gives a
// name that menuNamed does not know, and the recorded line could not be replayed.
std::string menuName(MenuId id) {
    for (const auto& [name, item] : menuNames)
        if (item == id) return name;
    return "?";
}

// error is filled only on failure, and the steps gathered so far are then dropped. Times are not
// compared between lines; the steps stay in file order.
std::optional<ReplayScript> parseScript(std::istream& input, ScriptError& error) {
    ReplayScript script;
    int number = 0;
    // Lets each check record its error and leave in one statement. number is captured by
    // reference, so it is the current line, counted from 1 with blank and comment lines included.
    auto wrong = [&](std::string message) {
        error = ScriptError{number, std::move(message)};
        return std::nullopt;
    };
    for (std::string line; std::getline(input, line);) {
        ++number;
        // getline keeps the carriage return of a CRLF file; left in, it would end up inside
        // setting and clip texts.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        std::istringstream in(line);
        std::string word;
        if (!(in >> word) || word[0] == '#') continue;
        ScriptStep step;
        step.line = number;
        if (word == "seed") {
            if (!readNumber(in, script.seed) || !nothingMore(in)) return wrong("seed needs one whole number");
        } else if (word == "screen") {
            if (!readNumber(in, script.screenW) || !readNumber(in, script.screenH) || !nothingMore(in) ||
                script.screenW < 1 || script.screenH < 1)
                return wrong("screen needs a width and a height in twips");
        } else if (word == "setting") {
            // Kept to the letter, blanks included: the line is the file's.
            std::string text;
            std::getline(in, text);
            // Only the one blank that separates the word from its text goes; a second one belongs
            // to the setting. The word alone adds an empty line.
            if (!text.empty() && text[0] == ' ') text.erase(0, 1);
            script.settings.push_back(text);
        } else if (word == "run") {
            step.kind = ScriptStep::Kind::run;
            if (!readNumber(in, step.at) || !nothingMore(in) || step.at < 0)
                return wrong("run needs a time in seconds");
            script.steps.push_back(step);
        } else if (word == "digest") {
            step.kind = ScriptStep::Kind::digest;
            if (!nothingMore(in)) return wrong("digest takes nothing more");
            script.steps.push_back(step);
        } else if (word == "soak") {
            // Lines after a soak are still parsed, so a mistake there fails the whole script
            // although play stops at the soak.
            step.kind = ScriptStep::Kind::soak;
            if (!readNumber(in, step.ticks) || !nothingMore(in)) return wrong("soak needs a number of ticks");
            script.steps.push_back(step);
        } else if (word == "at") {
            std::string name;
            if (!readNumber(in, step.at) || step.at < 0) return wrong("at needs a time in seconds");
            if (!(in >> name)) return wrong("at needs an input after its time");
            if (std::string problem = readInput(in, name, step.input); !problem.empty()) return wrong(problem);
            script.steps.push_back(step);
        } else {
            return wrong("unknown command '" + word + "'");
        }
    }
    return script;
}

std::string scriptLine(double seconds, const ScriptInput& input) {
    char at[32];
    std::snprintf(at, sizeof at, "at %.3f ", seconds);
    // Positions as floats print back to the same float in nine significant digits.
    auto num = [](float v) {
        char b[32];
        std::snprintf(b, sizeof b, "%.9g", static_cast<double>(v));
        return std::string(b);
    };
    using K = ScriptInput::Kind;
    std::string out = at;
    switch (input.kind) {
        case K::key: {
            // Key 65 is written as A, 32 as 32 and 9 as 09. The padding matters: a bare 9 would be
            // read back as the character 9, code 57.
            const bool plain = input.key > ' ' && input.key < 127;
            // A blank or control character goes by its code: a code always has two digits or more.
            char code[8];
            std::snprintf(code, sizeof code, "%02d", input.key);
            out += "key " + (plain ? std::string(1, static_cast<char>(input.key)) : std::string(code));
            break;
        }
        case K::move:
            out += "move " + num(input.x) + " " + num(input.y);
            // The parser takes both numbers or neither, so one nonzero value brings the other
            // along: buttons 1 with shift 0 adds 1 0.
            if (input.buttons || input.shift)
                out += " " + std::to_string(input.buttons) + " " + std::to_string(input.shift);
            break;
        case K::down:
            out += "down " + std::to_string(input.buttons) + " " + num(input.x) + " " + num(input.y);
            if (input.shift) out += " " + std::to_string(input.shift);
            break;
        case K::joy:
            out += "joy " + std::to_string(input.joystick.x) + " " + std::to_string(input.joystick.y) + " " +
                   std::to_string(input.joystick.buttons);
            break;
        case K::unjoy: out += "unjoy"; break;
        case K::menu: out += "menu " + menuName(input.menu); break;
        case K::clip: out += "clip " + escape(input.text); break;
        case K::leave: out += "leave"; break;
        case K::back: out += "back"; break;
        case K::close: out += "close " + input.text; break;
        case K::ok: out += "ok"; break;
        case K::menubar: out += input.text.empty() ? "menubar" : "menubar " + input.text; break;
        case K::quit: out += "quit"; break;
    }
    return out + "\n";
}

}  // namespace sc::headless
