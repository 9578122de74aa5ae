#include "speech/VicIni.h"

#include <string_view>

#include "speech/RecognitionWindow.h"
#include "speech/SpeechText.h"
#include "state/FileSystem.h"
#include "state/Game.h"
#include "state/HandEditedFile.h"

namespace sc {

namespace {

// The name a line is searched for: upper case, and without "=" except for three keys whose bare
// names could appear inside other text.
std::string searchName(const std::string& key) {
    const std::string upper = upperCase(key);
    if (upper == "VOICECB=" || upper == "TTSLEFT=" || upper == "TTSTOP=") return upper;
    return upper.substr(0, upper.size() - 1);
}

// The game writes sixteen short lines; what lies beyond this in a bigger file is dropped.
constexpr std::size_t vicIniReadLimit = 1024 * 1024;

// The old file's whole lines, up to the limit. Nothing when there is no file to keep lines from:
// a pipe or device named VIC.INI is simply replaced, and a folder refuses the rename.
bool readOldVicIni(std::optional<std::string>& old, std::string& error) {
    std::string bytes, reason;
    // One byte past the limit tells a cut file from one that just fits.
    const FileRead read = readFileBounded(
        vicIniFileName, vicIniReadLimit + 1,
        [&](std::string_view piece) {
            bytes += piece;
            return true;
        },
        reason);
    if (read == FileRead::Failed) {
        error = std::string("cannot read ") + vicIniFileName + ": " + reason;
        return false;
    }
    if (read != FileRead::Read) return true;
    if (bytes.size() > vicIniReadLimit) {
        const std::size_t lastEnd = bytes.find_last_of("\r\n", vicIniReadLimit - 1);
        bytes.resize(lastEnd == std::string::npos ? 0 : lastEnd + 1);
    }
    old = std::move(bytes);
    return true;
}

}  // namespace

std::vector<VicIniLine> vicIniLines(Game& g) {
    const SpeechWindowState& t = g.speechWindow;
    const RecognitionWindowState& d = recognitionWindow(g);
    return {
        {"VOICECB=", printedNumber(t.voiceChoice.ListIndex)},
        {"FORMATCB=", printedNumber(t.formatChoice.ListIndex)},
        {"AUDIOOUTPUTCB=", printedNumber(t.outputChoice.ListIndex)},
        {"CHKCONFIRM=", printedNumber(d.vocalConfirmation ? 1 : 0)},
        {"RATESLDR=", printedNumber(t.rateSlider.Value)},
        {"VOLUMESLDR=", printedNumber(t.volumeSlider.Value)},
        {"CHKCLIPBOARD=", printedNumber(t.readClipboard ? 1 : 0)},
        {"EXECUTING=", d.executingPhrase},
        {"SAYTEXT=", d.sayTextPhrase},
        {"SAYAGAIN=", d.sayAgainPhrase},
        {"DIDYOUSAY=", d.didYouSayPhrase},
        {"CLEARIT=", printedNumber(t.clearAfterSpeaking ? 1 : 0)},
        {"EXECAnnounce=", printedNumber(d.vocalExecuting ? 1 : 0)},
        {"NOTFOUND=", printedNumber(d.vocalNotFound ? 1 : 0)},
        {"TTSLEFT=", printedNumber(t.Left)},
        {"TTSTOP=", printedNumber(t.Top)},
    };
}

std::string composeVicIni(const std::optional<std::string>& old, const std::vector<VicIniLine>& fresh) {
    std::vector<bool> written(fresh.size(), false);
    std::string out;
    if (old) {
        LineSplitter lines;
        lines.feed(*old);
        for (const LineSplitter::Line& original : lines.finish()) {
            std::string line = upperCase(original.text);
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
    const std::vector<VicIniLine> fresh = vicIniLines(g);
    // Every copy of the game in this folder goes through the one intermediate name, and keeps
    // the lines of the file the last one wrote: one copy at a time, from reading to renaming.
    const FolderSaveLock oneCopyAtATime(vicIniFileName);
    std::optional<std::string> old;
    if (!readOldVicIni(old, error)) return false;
    const std::string contents = composeVicIni(old, fresh);
    if (!writeFileAtomically(vicIniTempName, contents, error, LinkAtName::replace)) return false;
    return replaceFile(vicIniTempName, vicIniFileName, error);
}

}  // namespace sc
