#include "speech/TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "speech/SpeechText.h"

namespace sc {

std::optional<std::string> readTextFile(const std::string& path, std::size_t limit) {
    // O_NONBLOCK: opening a pipe must not wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return std::nullopt;
    }
    std::string bytes;
    bytes.resize(static_cast<std::size_t>(st.st_size) < limit ? static_cast<std::size_t>(st.st_size) : limit);
    std::size_t got = 0;
    while (got < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;  // the file shrank, or an error: keep what arrived
        got += static_cast<std::size_t>(n);
    }
    const bool cut = static_cast<std::size_t>(st.st_size) > got;
    ::close(fd);
    bytes.resize(got);
    if (cut && !isValidUtf8(bytes)) {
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
