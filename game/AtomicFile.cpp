/*
 * Replaces a file by writing a temporary one in the same folder, syncing it, renaming it over the
 * target and then syncing the folder. The order matters: a rename made before the contents are on
 * disk could leave the target's name on an incomplete file after a crash.
 */
#include "game/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace sc {

namespace {

// "saves/a.txt" gives "saves", "/a.txt" gives "/" and a bare "a.txt" gives ".".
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
        // write may take fewer bytes than asked, so the loop resumes at the first unwritten one.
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

}  // namespace

bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) {
        error = path + " is a folder, not a file";
        return false;
    }
    std::string temp;
    int fd = -1;
    for (int attempt = 0; attempt < 100 && fd < 0; ++attempt) {
        temp = path + ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(attempt);
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        // Only a name already taken leads to the next number; any other error ends the search at
        // once.
        if (fd < 0 && errno != EEXIST) break;
    }
    if (fd < 0) {
        error = "cannot create a file in " + shownFolder(folderOf(path)) + ": " + std::strerror(errno);
        return false;
    }
    bool ok = writeAll(fd, contents) && ::fsync(fd) == 0;
    // Kept here because close and unlink may overwrite errno before the message is built.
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
    // Make the rename itself durable.
    int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // The new file is already in place, so a folder that cannot be opened does not turn success
    // into failure.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace sc
