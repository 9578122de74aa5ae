/*
 * Reads a regular file in chunks up to a byte limit, and splits text into lines with caps on their
 * number and length. readFileBounded passes each chunk to a callback that ends the reading by
 * returning false, which is also how LineSplitter::feed reports that it is full. finish() comes
 * after the last feed and collects a line that had no ending.
 */
#include "game/HandEditedFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace sc {

namespace {

// The reason is written only for Failed; Missing leaves it untouched.
FileRead missingOrFailed(int error, std::string& reason) {
    if (error == ENOENT) return FileRead::Missing;  // a dangling symlink too
    reason = std::strerror(error);
    return FileRead::Failed;
}

}  // namespace

FileRead readFileBounded(const char* path, std::size_t limit, const std::function<bool(std::string_view)>& take,
                         std::string& reason) {
    struct stat st {};
    if (::stat(path, &st) != 0) return missingOrFailed(errno, reason);
    // Opening a pipe waits for a writer, and opening a device may act on it.
    if (!S_ISREG(st.st_mode)) return FileRead::NotAFile;
    // O_NONBLOCK: the name may have become a pipe since the stat.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return missingOrFailed(errno, reason);
    FileRead result = FileRead::Read;
    // Asks the open descriptor, so the answer holds for what is read even if the name now leads
    // elsewhere.
    if (::fstat(fd, &st) != 0) {
        reason = std::strerror(errno);
        result = FileRead::Failed;
    } else if (!S_ISREG(st.st_mode)) {
        result = FileRead::NotAFile;
    } else {
        std::vector<char> buffer(64 * 1024);
        for (std::size_t total = 0; total < limit;) {
            // With a limit of 100000, the first read asks for 65536 bytes and the next for at most
            // 34464. Stopping at the limit still counts as Read.
            const ssize_t n = ::read(fd, buffer.data(), std::min(buffer.size(), limit - total));
            if (n < 0 && errno == EINTR) continue;
            if (n < 0) {
                reason = std::strerror(errno);
                result = FileRead::Failed;
                break;
            }
            if (n == 0 || !take(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
            total += static_cast<std::size_t>(n);
        }
    }
    ::close(fd);
    return result;
}

LineSplitter::LineSplitter(std::size_t maxLines, std::size_t maxLineBytes)
    : maxLines_(maxLines), maxLineBytes_(maxLineBytes) {}

void LineSplitter::endLine() {
    lines_.push_back(std::move(current_));
    current_ = Line{};
}

bool LineSplitter::feed(std::string_view text) {
    for (const char c : text) {
        if (lines_.size() >= maxLines_) return false;
        // afterCr_ outlives the call, so a CR LF pair split between two chunks still ends one
        // line.
        const bool lfOfCrLf = afterCr_ && c == '\n';
        afterCr_ = c == '\r';
        if (lfOfCrLf) continue;
        if (c == '\r' || c == '\n') {
            endLine();
        } else if (current_.text.size() < maxLineBytes_) {
            current_.text += c;
        } else {
            current_.cut = true;
        }
    }
    return lines_.size() < maxLines_;
}

std::vector<LineSplitter::Line> LineSplitter::finish() {
    // Text ending in a newline adds no empty last line. The cut flag matters when maxLineBytes_ is
    // 0 and no text was kept.
    if (lines_.size() < maxLines_ && (!current_.text.empty() || current_.cut)) endLine();
    return std::move(lines_);
}

}  // namespace sc
