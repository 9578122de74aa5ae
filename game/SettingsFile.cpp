#include "game/SettingsFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "game/AtomicFile.h"
#include "game/Game.h"
#include "game/HandEditedFile.h"
#include "game/Int16.h"
#include "speech/SpeechWindow.h"

namespace sc {

std::string settingsField(const std::string& line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    if (i < line.size() && line[i] == '"') {
        auto close = line.find('"', i + 1);
        return line.substr(i + 1, close == std::string::npos ? std::string::npos : close - i - 1);
    }
    auto end = line.find(',', i);
    std::string field = line.substr(i, end == std::string::npos ? std::string::npos : end - i);
    while (!field.empty() && (field.back() == ' ' || field.back() == '\t')) field.pop_back();
    return field;
}

std::int16_t settingsNumber(const std::string& field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    bool negative = false;
    if (i < field.size() && (field[i] == '-' || field[i] == '+')) negative = field[i++] == '-';
    double v = 0;
    bool any = false;
    while (i < field.size() && field[i] >= '0' && field[i] <= '9') {
        any = true;
        if (v < 1e18) v = v * 10 + (field[i] - '0');
        ++i;
    }
    if (i < field.size() && field[i] == '.') {
        double scale = 0.1;
        for (++i; i < field.size() && field[i] >= '0' && field[i] <= '9'; ++i, scale /= 10) {
            any = true;
            v += (field[i] - '0') * scale;
        }
    }
    if (!any) return 0;
    if (negative) v = -v;
    return clamp16(static_cast<long long>(std::nearbyint(std::clamp(v, -1e18, 1e18))));
}

namespace {

void setCheck(MenuItem& item, const std::string& field) { item.Checked = field == "TRUE"; }

void setLevel(std::int16_t& level, const std::string& field) {
    std::int16_t v = settingsNumber(field);
    if (v != 0) level = v;
}

// The file holds 23 lines of short ASCII words and numbers; these bounds leave room for any voice
// name and for a hand-made file with stray blanks, and keep an absurd file from costing memory.
constexpr std::size_t settingsLines = 23;
constexpr std::size_t settingsLineLimit = 4096;
constexpr std::size_t settingsReadLimit = 16 * 1024 * 1024;

// Turns the file's bytes into those the writer writes: a UTF-8 byte-order mark is dropped, and
// UTF-16 with its mark (as some editors save "Unicode" text) becomes UTF-8.
class SettingsText {
public:
    explicit SettingsText(LineSplitter& lines) : lines_(lines) {}

    // False once every line is in.
    bool feed(std::string_view bytes) {
        if (mode_ == Mode::Unknown) {
            const std::size_t take = std::min(bytes.size(), longestMark - head_.size());
            head_.append(bytes.substr(0, take));
            bytes.remove_prefix(take);
            if (!chooseMode(false)) return true;
            if (!feedText(std::string_view(head_).substr(headSkip_))) return false;
        }
        return feedText(bytes);
    }

    // At the end of the file: one shorter than a byte-order mark is read as it is.
    void finish() {
        if (mode_ == Mode::Unknown && chooseMode(true)) feedText(std::string_view(head_).substr(headSkip_));
    }

private:
    enum class Mode { Unknown, Bytes, Utf16Le, Utf16Be };

    static constexpr std::string_view utf8Bom = "\xEF\xBB\xBF", le = "\xFF\xFE", be = "\xFE\xFF";
    static constexpr std::size_t longestMark = utf8Bom.size();

    // False while the bytes so far may still be the start of a mark.
    bool chooseMode(bool atEnd) {
        const std::string_view head = head_;
        if (head.starts_with(utf8Bom)) return choose(Mode::Bytes, utf8Bom.size());
        if (head.starts_with(le)) return choose(Mode::Utf16Le, le.size());
        if (head.starts_with(be)) return choose(Mode::Utf16Be, be.size());
        const bool maybeMark = utf8Bom.starts_with(head) || le.starts_with(head) || be.starts_with(head);
        if (maybeMark && !atEnd) return false;
        return choose(Mode::Bytes, 0);
    }

    bool choose(Mode mode, std::size_t skip) {
        mode_ = mode;
        headSkip_ = skip;
        return true;
    }

    bool feedText(std::string_view bytes) { return mode_ == Mode::Bytes ? lines_.feed(bytes) : feedUtf16(bytes); }

    bool feedUtf16(std::string_view bytes) {
        std::string out;
        for (const char c : bytes) {
            if (!oddByte_) {
                oddByte_ = static_cast<unsigned char>(c);  // a code unit may straddle two pieces
                continue;
            }
            const unsigned first = *oddByte_, second = static_cast<unsigned char>(c);
            oddByte_.reset();
            appendUtf8(out, mode_ == Mode::Utf16Le ? first | second << 8 : first << 8 | second);
        }
        return lines_.feed(out);
    }

    // Only ASCII matters to the reader; anything else just has to stay valid text. A surrogate
    // (a character beyond the basic plane) stands as U+FFFD.
    static void appendUtf8(std::string& out, unsigned unit) {
        if (unit >= 0xD800 && unit <= 0xDFFF) unit = 0xFFFD;
        if (unit < 0x80) {
            out += static_cast<char>(unit);
        } else if (unit < 0x800) {
            out += static_cast<char>(0xC0 | unit >> 6);
            out += static_cast<char>(0x80 | (unit & 0x3F));
        } else {
            out += static_cast<char>(0xE0 | unit >> 12);
            out += static_cast<char>(0x80 | (unit >> 6 & 0x3F));
            out += static_cast<char>(0x80 | (unit & 0x3F));
        }
    }

    LineSplitter& lines_;
    Mode mode_ = Mode::Unknown;
    std::string head_;
    std::size_t headSkip_ = 0;
    std::optional<unsigned char> oddByte_;
};

void applyLines(Game& g, const std::vector<LineSplitter::Line>& lines) {
    Form1Menus& m = g.window.menu;
    Levels& lv = g.globals.levels;
    for (std::size_t i = 0; i < lines.size() && i < settingsLines; ++i) {
        // An over-long line holds nothing the game wrote: it counts as a bad value.
        const std::string field = lines[i].cut ? std::string() : settingsField(lines[i].text);
        switch (i + 1) {
            case 1:
                if (field == "TRUE") {
                    m.UMouse.Checked = true;
                    m.UJoy.Checked = false;
                } else {
                    m.UMouse.Checked = false;
                    m.UJoy.Checked = true;
                    g.window.Label4.Visible = false;
                }
                break;
            case 2: setCheck(m.Mus, field); break;
            case 3: setCheck(m.NoTie, field); break;
            case 4: setCheck(m.NoAs, field); break;
            case 5: setCheck(m.FakeA, field); break;
            case 6: setCheck(m.FakeTie, field); break;
            case 7: setCheck(m.SR, field); break;
            case 8: setCheck(m.ANS, field); break;
            case 9: setCheck(m.ANF, field); break;
            case 10: setCheck(m.ANSH, field); break;
            case 11:
                ensureSpeechWindow(g);
                if (!field.empty()) selectVoiceByName(g, field);
                break;
            case 12:
            case 13: {
                ensureSpeechWindow(g);
                std::int16_t rate = settingsNumber(field);
                if (rate != 0) setRateSlider(g, rate);
                break;
            }
            case 14: setCheck(m.ANND, field); break;
            case 15: setLevel(lv.levelTheme, field); break;
            case 16: setLevel(lv.levelCantina, field); break;
            case 17: setLevel(lv.levelGuns, field); break;
            case 18: setLevel(lv.levelPhaser, field); break;
            case 19: setLevel(lv.levelTorpedo, field); break;
            case 20: setLevel(lv.levelExplosion, field); break;
            case 21: setLevel(lv.levelTie, field); break;
            case 22:
                setLevel(lv.levelComputer, field);
                if (lv.levelComputer > 0) {
                    ensureSpeechWindow(g);
                    setVolumeSlider(g, lv.levelComputer);
                }
                break;
            case 23: setLevel(lv.levelR2D2, field); break;
        }
    }
}

}  // namespace

void applySettings(Game& g, const std::string& fileContents) {
    LineSplitter lines(settingsLines, settingsLineLimit);
    SettingsText text(lines);
    text.feed(fileContents);
    text.finish();
    applyLines(g, lines.finish());
}

void readSettingsFile(Game& g) {
    LineSplitter lines(settingsLines, settingsLineLimit);
    SettingsText text(lines);
    std::string reason;
    const FileRead read = readFileBounded(
        settingsFileName, settingsReadLimit, [&](std::string_view bytes) { return text.feed(bytes); }, reason);
    // A missing file is not an error, nor is something that is not a file at all.
    if (read == FileRead::Missing || read == FileRead::NotAFile) return;
    if (read == FileRead::Failed) throw FatalError{std::string("cannot read ") + settingsFileName + ": " + reason};
    text.finish();
    applyLines(g, lines.finish());
}

namespace {

std::string number(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }
std::string check(const MenuItem& item) { return item.Checked ? "TRUE" : "FALSE"; }

}  // namespace

std::string formatSettings(Game& g) {
    const Form1Menus& m = g.window.menu;
    const Levels& lv = g.globals.levels;
    std::string voice = g.speechWindow.VoiceCB.Text;
    // A comma would end the field when read back; quotes keep the whole name.
    if (voice.find(',') != std::string::npos) voice = '"' + voice + '"';
    const int rate = g.speechWindow.RateSldr.Value;
    const std::string lines[23] = {
        check(m.UMouse), check(m.Mus), check(m.NoTie), check(m.NoAs), check(m.FakeA), check(m.FakeTie),
        check(m.SR), check(m.ANS), check(m.ANF), check(m.ANSH), voice, number(rate), number(rate), check(m.ANND),
        number(lv.levelTheme), number(lv.levelCantina), number(lv.levelGuns), number(lv.levelPhaser),
        number(lv.levelTorpedo), number(lv.levelExplosion), number(lv.levelTie), number(lv.levelComputer),
        number(lv.levelR2D2)};
    std::string out;
    for (const std::string& l : lines) out += l + "\r\n";
    return out;
}

void writeSettingsFile(Game& g) {
    std::string error;
    if (!writeFileAtomically(settingsFileName, formatSettings(g), error))
        throw FatalError{"Space Combat could not save its settings: " + error};
}

}  // namespace sc
