#include "state/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include "state/ShownPath.h"

namespace sc {

namespace {

// O_NONBLOCK: the name may be, or may have become, a pipe, and opening one waits for a writer.
int openForReading(const char* path) { return ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC); }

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

std::string nameIn(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// "." tells a player nothing: name the folder the game runs in.
std::string shownFolder(const std::string& folder) {
    if (folder != ".") return shownPath(folder);
    char cwd[4096];
    return shownPath(::getcwd(cwd, sizeof cwd) ? std::string(cwd) : folder);
}

// The file a save of `path` replaces: where the link leads when the save writes through it.
std::string savedFile(const std::string& path, LinkAtName atLink) {
    struct stat st {};
    if (atLink != LinkAtName::writeThrough || ::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return path;
    // Only the player's own file: a link planted towards someone else's must not have it rewritten.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) return path;
    char* end = ::realpath(path.c_str(), nullptr);
    if (!end) return path;
    std::string file(end);
    std::free(end);
    return file;
}

// Temporary names are "<file>.tmp<pid>_<n>"; so many are tried before a save gives up that only
// a folder that refuses every name stops it.
constexpr unsigned temporaryNameTries = 1u << 20;

std::string temporaryStem(const std::string& file) { return file + ".tmp"; }

// The process number in a temporary name of `stem`, or 0 when the name is not one.
pid_t temporaryNameOwner(const std::string& name, const std::string& stem) {
    if (name.rfind(stem, 0) != 0) return 0;
    const std::string rest = name.substr(stem.size());
    const auto underscore = rest.find('_');
    const auto digitsOnly = [](const std::string& s) {
        return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos;
    };
    if (underscore == std::string::npos || underscore > 9 || !digitsOnly(rest.substr(0, underscore)) ||
        !digitsOnly(rest.substr(underscore + 1)))
        return 0;
    return static_cast<pid_t>(std::stol(rest.substr(0, underscore)));
}

bool processHasGone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

void removeStaleTemporaryFilesOf(const std::string& file) {
    DIR* folder = ::opendir(folderOf(file).c_str());
    if (!folder) return;
    const std::string stem = temporaryStem(nameIn(file));
    while (const dirent* entry = ::readdir(folder)) {
        const pid_t owner = temporaryNameOwner(entry->d_name, stem);
        if (owner > 0 && (owner == ::getpid() || processHasGone(owner))) ::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

bool writeAll(int fd, const std::string& s) {
    const char* p = s.data();
    std::size_t left = s.size();
    while (left > 0) {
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
    if (::fstat(fd.get(), &st) != 0) {
        reason = std::strerror(errno);
        return FileRead::Failed;
    }
    if (!S_ISREG(st.st_mode)) return FileRead::NotAFile;
    std::vector<char> buffer(64 * 1024);
    for (std::size_t total = 0; total < limit;) {
        const ssize_t n = readRetrying(fd.get(), buffer.data(), std::min(buffer.size(), limit - total));
        if (n < 0) {
            reason = std::strerror(errno);
            return FileRead::Failed;
        }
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
    prefix.bytes.resize(std::min(size, limit));
    std::size_t got = 0;
    while (got < prefix.bytes.size()) {
        const ssize_t n = readRetrying(fd.get(), prefix.bytes.data() + got, prefix.bytes.size() - got);
        if (n <= 0) break;  // the file shrank, or an error: keep what arrived
        got += static_cast<std::size_t>(n);
    }
    prefix.bytes.resize(got);
    prefix.cut = size > got;
    return prefix;
}

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error, LinkAtName atLink) {
    const std::string file = savedFile(path, atLink);
    struct stat st {};
    if (::lstat(file.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = shownPath(file) + " is a folder, not a file";
        return false;
    }
    const std::string stem = temporaryStem(file) + std::to_string(::getpid()) + "_";
    std::string temp;
    int fd = -1;
    for (unsigned n = 0; n < temporaryNameTries; ++n) {
        temp = stem + std::to_string(n);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0 || errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create a file in " + shownFolder(folderOf(file)) + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    int savedErrno = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        savedErrno = errno;
    }
    if (ok && ::rename(temp.c_str(), file.c_str()) != 0) {
        ok = false;
        savedErrno = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = "cannot write " + shownPath(file) + ": " + std::strerror(savedErrno);
        return false;
    }
    syncFolderOf(file);
    return true;
}

void removeStaleTemporaryFiles(const std::vector<std::string>& paths) {
    for (const std::string& path : paths) {
        removeStaleTemporaryFilesOf(path);
        const std::string file = savedFile(path, LinkAtName::writeThrough);
        if (file != path) removeStaleTemporaryFilesOf(file);
    }
}

namespace {
// A save takes milliseconds; a copy that holds the folder this long has stopped.
constexpr int folderLockWaitMs = 5000;
constexpr int folderLockPollMs = 2;
}  // namespace

FolderSaveLock::FolderSaveLock(const std::string& pathInFolder) {
    folder_ = ::open(folderOf(pathInFolder).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder_ < 0) return;
    for (int waited = 0;; waited += folderLockPollMs) {
        if (::flock(folder_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        // A file system without locks: save as if alone.
        if ((errno != EWOULDBLOCK && errno != EINTR) || waited >= folderLockWaitMs) return;
        const timespec poll{0, folderLockPollMs * 1000000L};
        ::nanosleep(&poll, nullptr);
    }
}

FolderSaveLock::~FolderSaveLock() {
    if (folder_ >= 0) ::close(folder_);  // closing releases the lock
}

bool replaceFile(const std::string& from, const std::string& to, std::string& error) {
    if (std::rename(from.c_str(), to.c_str()) != 0) {
        error = "cannot replace " + shownPath(to) + ": " + std::strerror(errno);
        ::unlink(from.c_str());
        return false;
    }
    syncFolderOf(to);
    return true;
}

}  // namespace sc
