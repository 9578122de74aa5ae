#include "game/SettingsFile.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

#include "speech/SpeechWindow.h"
#include "state/FileSystem.h"
#include "state/Game.h"
#include "state/HandEditedFile.h"
#include "state/Int16.h"
#include "state/LevelsDialogState.h"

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

// The file holds lines of short ASCII words and numbers (settingsLayout); these bounds leave room
// for any voice name and for a hand-made file with stray blanks, and keep an absurd file from
// costing memory.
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

// What a line holds, and so how it is read and written.
enum class SettingKind {
    Pointer,        // TRUE for the mouse, anything else for the joystick
    Check,          // a menu item's check mark: TRUE or FALSE
    Voice,          // the speech window's voice name
    Rate,           // the speech rate slider
    Level,          // a sound's level; 0 or a bad value keeps the one the game has
    ComputerLevel,  // the speech volume, also moved onto the speech window's slider
};

struct SettingLine {
    std::size_t line;  // 1-based
    SettingKind kind;
    MenuItem CockpitMenus::*check = nullptr;
    std::int16_t Levels::*level = nullptr;
};

// The menus and the voice come first.
constexpr SettingLine menuAndVoiceLines[] = {
    {1, SettingKind::Pointer, &CockpitMenus::useMouse},
    {2, SettingKind::Check, &CockpitMenus::music},
    {3, SettingKind::Check, &CockpitMenus::noFighters},
    {4, SettingKind::Check, &CockpitMenus::noAsteroids},
    {5, SettingKind::Check, &CockpitMenus::fakeAsteroids},
    {6, SettingKind::Check, &CockpitMenus::fakeFighters},
    {7, SettingKind::Check, &CockpitMenus::voice},
    {8, SettingKind::Check, &CockpitMenus::announceAsteroids},
    {9, SettingKind::Check, &CockpitMenus::announceFighters},
    {10, SettingKind::Check, &CockpitMenus::announceShields},
    {11, SettingKind::Voice},
    // The rate is written twice; reading either line sets it.
    {12, SettingKind::Rate},
    {13, SettingKind::Rate},
    {14, SettingKind::Check, &CockpitMenus::announceDamage},
};

// Then the sounds' levels, one line per bar of the levels dialog in the dialog's order.
constexpr std::size_t settingsLines = std::size(menuAndVoiceLines) + levelBars.size();

constexpr std::array<SettingLine, settingsLines> settingsLayout = [] {
    std::array<SettingLine, settingsLines> layout{};
    std::size_t i = 0;
    for (const SettingLine& s : menuAndVoiceLines) layout[i++] = s;
    for (const LevelBar& bar : levelBars) {
        // The computer's bar is the speech volume, which the speech window's slider shows too.
        const bool speech = bar.scale == LevelScale::SpeechVolume;
        layout[i] = {i + 1, speech ? SettingKind::ComputerLevel : SettingKind::Level, nullptr, bar.level};
        ++i;
    }
    return layout;
}();

// One row per line, in file order, each naming the field its kind reads and writes.
constexpr bool layoutIsWhole() {
    for (std::size_t i = 0; i < std::size(settingsLayout); ++i) {
        const SettingLine& s = settingsLayout[i];
        const bool menu = s.kind == SettingKind::Pointer || s.kind == SettingKind::Check;
        const bool level = s.kind == SettingKind::Level || s.kind == SettingKind::ComputerLevel;
        if (s.line != i + 1 || menu != (s.check != nullptr) || level != (s.level != nullptr)) return false;
    }
    return std::size(settingsLayout) == settingsLines;
}
static_assert(layoutIsWhole());

void setLevel(std::int16_t& level, const std::string& field) {
    std::int16_t v = settingsNumber(field);
    if (v != 0) level = v;
}

void readSetting(Game& g, const SettingLine& s, const std::string& field) {
    CockpitMenus& m = g.window.menu;
    Levels& lv = g.globals.levels;
    switch (s.kind) {
        case SettingKind::Pointer:
            if (field == "TRUE") {
                m.useMouse.Checked = true;
                m.useJoystick.Checked = false;
            } else {
                m.useMouse.Checked = false;
                m.useJoystick.Checked = true;
                g.window.mousePadLabel.Visible = false;
            }
            break;
        case SettingKind::Check: (m.*s.check).Checked = field == "TRUE"; break;
        case SettingKind::Voice:
            ensureSpeechWindow(g);
            if (!field.empty()) selectVoiceByName(g, field);
            break;
        case SettingKind::Rate: {
            ensureSpeechWindow(g);
            std::int16_t rate = settingsNumber(field);
            if (rate != 0) setRateSlider(g, rate);
            break;
        }
        case SettingKind::Level: setLevel(lv.*s.level, field); break;
        case SettingKind::ComputerLevel:
            setLevel(lv.*s.level, field);
            if (lv.*s.level > 0) {
                ensureSpeechWindow(g);
                setVolumeSlider(g, lv.*s.level);
            }
            break;
    }
}

std::string writtenSetting(Game& g, const SettingLine& s) {
    switch (s.kind) {
        case SettingKind::Pointer:
        case SettingKind::Check: return (g.window.menu.*s.check).Checked ? "TRUE" : "FALSE";
        case SettingKind::Voice: {
            std::string voice = g.speechWindow.voiceChoice.Text;
            // A comma would end the field when read back; quotes keep the whole name.
            if (voice.find(',') != std::string::npos) voice = '"' + voice + '"';
            return voice;
        }
        case SettingKind::Rate: return printedNumber(g.speechWindow.rateSlider.Value);
        case SettingKind::Level:
        case SettingKind::ComputerLevel: return printedNumber(g.globals.levels.*s.level);
    }
    return {};
}

void applyLines(Game& g, const std::vector<LineSplitter::Line>& lines) {
    for (std::size_t i = 0; i < lines.size() && i < settingsLines; ++i) {
        // An over-long line holds nothing the game wrote: it counts as a bad value.
        const std::string field = lines[i].cut ? std::string() : settingsField(lines[i].text);
        readSetting(g, settingsLayout[i], field);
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

std::string formatSettings(Game& g) {
    std::string out;
    for (const SettingLine& s : settingsLayout) out += writtenSetting(g, s) + "\r\n";
    return out;
}

void writeSettingsFile(Game& g) {
    std::string error;
    if (!writeFileAtomically(settingsFileName, formatSettings(g), error))
        throw FatalError{"Space Combat could not save its settings: " + error};
}

}  // namespace sc
