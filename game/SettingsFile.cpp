#include "game/SettingsFile.h"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <sstream>

#include "game/AtomicFile.h"
#include "game/Game.h"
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

}  // namespace

void applySettings(Game& g, const std::string& text) {
    std::size_t pos = 0;
    auto nextLine = [&](std::string& line) {
        if (pos >= text.size()) return false;
        auto nl = text.find('\n', pos);
        line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        pos = nl == std::string::npos ? text.size() : nl + 1;
        return true;
    };
    Form1Menus& m = g.f.menu;
    Levels& lv = g.g.levels;
    std::string line;
    for (int n = 1; n <= 23 && nextLine(line); ++n) {
        const std::string field = settingsField(line);
        switch (n) {
            case 1:
                if (field == "TRUE") {
                    m.UMouse.Checked = true;
                    m.UJoy.Checked = false;
                } else {
                    m.UMouse.Checked = false;
                    m.UJoy.Checked = true;
                    g.f.Label4.Visible = false;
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

void readSettingsFile(Game& g) {
    struct stat st {};
    if (::stat(settingsFileName, &st) != 0) return;  // a missing file is not an error
    if (!S_ISREG(st.st_mode)) return;               // nor is something that is not a file at all
    std::ifstream in(settingsFileName, std::ios::binary);
    if (!in) throw FatalError{std::string("cannot read ") + settingsFileName};
    std::ostringstream all;
    all << in.rdbuf();
    applySettings(g, all.str());
}

namespace {

std::string number(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }
std::string check(const MenuItem& item) { return item.Checked ? "TRUE" : "FALSE"; }

}  // namespace

std::string formatSettings(Game& g) {
    const Form1Menus& m = g.f.menu;
    const Levels& lv = g.g.levels;
    std::string voice = g.tts.VoiceCB.Text;
    // A comma would end the field when read back; quotes keep the whole name.
    if (voice.find(',') != std::string::npos) voice = '"' + voice + '"';
    const int rate = g.tts.RateSldr.Value;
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
