/*
 * Reads and replaces files through POSIX calls. Both readers open without blocking and check the
 * type on the open descriptor, so the file that was tested is the one that is read. Writing goes
 * to a temporary neighbour that is synced and renamed over the target, after which the folder is
 * synced too. FileDescriptor closes the readers' handles on every return path, while the writer
 * closes its own by hand because a failing close counts as a failed write.
 */
#include "game/FileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace sc {

namespace {

// O_NONBLOCK: the name may be, or may have become, a pipe, and opening one waits for a writer.
int openForReading(const char* path) { return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

// Sole owner of a descriptor: copying is deleted because two owners would close the same number
// twice. A negative value from a failed open may be held and is not closed.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    int get() const { return fd_; }

private:
    int fd_;
};

// A read interrupted by a signal starts again, so the caller sees a byte count, 0 at the end of
// the file, or a real error.
ssize_t readRetrying(int fd, char* into, std::size_t size) {
    for (;;) {
        const ssize_t n = ::read(fd, into, size);
        if (n >= 0 || errno != EINTR) return n;
    }
}

FileRead missingOrFailed(int error, std::string& reason) {
    if (error == ENOENT) return FileRead::Missing;  // a dangling symlink too
    reason = std::strerror(error);
    return FileRead::Failed;
}

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? "." : (slash == 0 ? "/" : path.substr(0, slash));
}

// "." tells a player nothing: name the folder the game runs in.
std::string shownFolder(const std::string& folder) {
    if (folder != ".") return folder;
    char cwd[4096];
    return ::getcwd(cwd, sizeof cwd) ? std::string(cwd) : folder;
}

bool writeAll(int fd, const std::string& s) {
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
        // A short write only moves `p` on: with 10 bytes left and 6 taken, the next call offers
        // the last 4.
        ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// A rename is durable only once the folder holding the name is synced.
void syncFolderOf(const std::string& path) {
    // Failures here are not reported, because the rename has already taken effect.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

FileRead readFileBounded(const char* path, std::size_t limit, const std::function<bool(std::string_view)>& take,
                         std::string& reason) {
    struct stat st {};
    if (::stat(path, &st) != 0) return missingOrFailed(errno, reason);
    // Opening a pipe waits for a writer, and opening a device may act on it.
    if (!S_ISREG(st.st_mode)) return FileRead::NotAFile;
    const FileDescriptor fd(openForReading(path));
    if (fd.get() < 0) return missingOrFailed(errno, reason);
    // The type is checked again on the descriptor, as the name may have come to mean something
    // else since stat.
    if (::fstat(fd.get(), &st) != 0) {
        reason = std::strerror(errno);
        return FileRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) return FileRead::NotAFile;
    std::vector<char> buffer(64 * 1024);
    // With a limit of 100000, a full first read of 65536 bytes leaves at most 34464 for the next.
    // A limit of 0 never calls `take` and still returns Read.
    for (std::size_t total = 0; total < limit;) {
        const ssize_t n = readRetrying(fd.get(), buffer.data(), std::min(buffer.size(), limit - total));
        if (n < 0) {
            reason = std::strerror(errno);
            return FileRead::Failed;
        }
        // The view points into the buffer that the next read overwrites, so `take` must copy what
        // it wants to keep. Stopping early counts as success.
        if (n == 0 || !take(std::string_view(buffer.data(), static_cast<std::size_t>(n)))) break;
        total += static_cast<std::size_t>(n);
    }
    return FileRead::Read;
}

std::optional<FilePrefix> readFilePrefix(const std::string& path, std::size_t limit) {
    const FileDescriptor fd(openForReading(path.c_str()));
    if (fd.get() < 0) return std::nullopt;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    const auto size = static_cast<std::size_t>(st.st_size);
    FilePrefix prefix;
    // Sized from fstat, so bytes appended to the file after that are not read.
    prefix.bytes.resize(std::min(size, limit));
    std::size_t got = 0;
    while (got < prefix.bytes.size()) {
        const ssize_t n = readRetrying(fd.get(), prefix.bytes.data() + got, prefix.bytes.size() - got);
        if (n <= 0) break;  // the file shrank, or an error: keep what arrived
        got += static_cast<std::size_t>(n);
    }
    prefix.bytes.resize(got);
    // A 10-byte file with a limit of 4 gives 4 bytes and `cut` true; so does a file that shrinks
    // from 10 to 6 under a limit of 20, with 6 bytes.
    prefix.cut = size > got;
    return prefix;
}

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error) {
    struct stat st {};
    // lstat does not follow links, so a symlink to a folder passes this test and the rename
    // replaces the link itself.
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = path + " is a folder, not a file";
        return false;
    }
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        // O_EXCL refuses a name that exists, so no other file is overwritten; the loop then tries
        // the next, as from ".tmp42_0" to ".tmp42_1".
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create a file in " + shownFolder(folderOf(path)) + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "cannot write " + path + ": " + std::strerror(savedErrno);
        return false;
    }
    syncFolderOf(path);
    return true;
}

// The contents of `from` are not synced here, so a caller that needs them durable syncs them
// first. Both names must be on one file system, or rename fails and `from` is removed.
bool replaceFile(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot replace " + to + ": " + std::strerror(errno);
        ::unlink(from.c_str());
        return false;
    }
    syncFolderOf(to);
    return true;
}

}  // namespace sc
