#include "speech/VicIni.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>

#include "game/AtomicFile.h"
#include "game/Game.h"
#include "speech/RecognitionWindow.h"
#include "speech/SpeechText.h"

namespace sc {

namespace {

std::string number(long long v) { return (v >= 0 ? " " : "") + std::to_string(v); }

// The name a line is searched for: upper case, and without "=" except for three keys whose bare
// names could appear inside other text.
std::string searchName(const std::string& key) {
    const std::string upper = upperCase(key);
    if (upper == "VOICECB=" || upper == "TTSLEFT=" || upper == "TTSTOP=") return upper;
    return upper.substr(0, upper.size() - 1);
}

// Lines end at CR LF, LF or CR; a final terminator starts no extra line.
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::string line;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            lines.push_back(line);
            line.clear();
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            line += c;
        }
    }
    if (!line.empty()) lines.push_back(line);
    return lines;
}

}  // namespace

std::vector<VicIniLine> vicIniLines(Game& g) {
    const TTSSetup& t = g.tts;
    const DebugForm& d = recognitionWindow(g);
    return {
        {"VOICECB=", number(t.VoiceCB.ListIndex)},
        {"FORMATCB=", number(t.FormatCB.ListIndex)},
        {"AUDIOOUTPUTCB=", number(t.AudioOutputCB.ListIndex)},
        {"CHKCONFIRM=", number(d.ConfirmationCB ? 1 : 0)},
        {"RATESLDR=", number(t.RateSldr.Value)},
        {"VOLUMESLDR=", number(t.VolumeSldr.Value)},
        {"CHKCLIPBOARD=", number(t.ChkClipboard ? 1 : 0)},
        {"EXECUTING=", d.Executing},
        {"SAYTEXT=", d.SayText},
        {"SAYAGAIN=", d.SayAgain},
        {"DIDYOUSAY=", d.DidYouSay},
        {"CLEARIT=", number(t.ClearIt ? 1 : 0)},
        {"EXECAnnounce=", number(d.ExecutingCB ? 1 : 0)},
        {"NOTFOUND=", number(d.NotFoundCB ? 1 : 0)},
        {"TTSLEFT=", number(t.Left)},
        {"TTSTOP=", number(t.Top)},
    };
}

std::string composeVicIni(const std::optional<std::string>& old, const std::vector<VicIniLine>& fresh) {
    std::vector<bool> written(fresh.size(), false);
    std::string out;
    if (old) {
        for (const std::string& original : splitLines(*old)) {
            std::string line = upperCase(original);
            // A rewritten line is what the later keys are looked for in.
            for (std::size_t k = 0; k < fresh.size(); ++k) {
                if (line.find(searchName(fresh[k].key)) == std::string::npos) continue;
                line = fresh[k].key + fresh[k].value;
                written[k] = true;
            }
            out += line + "\r\n";
        }
    }
    for (std::size_t k = 0; k < fresh.size(); ++k)
        if (!written[k]) out += fresh[k].key + fresh[k].value + "\r\n";
    return out;
}

bool writeVicIni(Game& g, std::string& error) {
    std::optional<std::string> old;
    struct stat st {};
    if (::stat(vicIniFileName, &st) == 0) {
        std::ifstream in(vicIniFileName, std::ios::binary);
        std::ostringstream all;
        // Streaming an empty file sets the fail bit; that is not an error.
        if (!S_ISREG(st.st_mode) || !in || (st.st_size > 0 && !(all << in.rdbuf()))) {
            error = std::string("cannot read ") + vicIniFileName;
            return false;
        }
        old = all.str();
    }
    const std::string contents = composeVicIni(old, vicIniLines(g));
    if (!writeFileAtomically(vicIniTempName, contents, error)) return false;
    if (std::rename(vicIniTempName, vicIniFileName) != 0) {
        error = std::string("cannot replace ") + vicIniFileName + ": " + std::strerror(errno);
        ::unlink(vicIniTempName);
        return false;
    }
    // Make the rename itself durable.
    const int dir = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace sc
