#include "speech/TextFile.h"

#include "speech/SpeechText.h"
#include "state/FileSystem.h"

namespace sc {

std::optional<std::string> readTextFile(const std::string& path, std::size_t limit) {
    auto prefix = readFilePrefix(path, limit);
    if (!prefix) return std::nullopt;
    std::string& bytes = prefix->bytes;
    if (prefix->cut && !isValidUtf8(bytes)) {
        // A cut may split the last UTF-8 character; drop the piece so the text still reads as UTF-8.
        std::size_t keep = bytes.size();
        for (int back = 0; back < 3 && keep > 0; ++back) {
            const unsigned char c = static_cast<unsigned char>(bytes[keep - 1]);
            if ((c & 0xC0) == 0x80) {
                --keep;
                continue;
            }
            if (c >= 0xC0) --keep;  // the lead byte of the split character
            break;
        }
        if (keep < bytes.size() && isValidUtf8(bytes.substr(0, keep))) bytes.resize(keep);
    }
    return decodeTextBytes(bytes);
}

}  // namespace sc
