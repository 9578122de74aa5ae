#pragma once
// Every system call the game makes on its own files: bounded reads that never block on a pipe or
// open a device, and replacements that a crash, a kill or a full disk cannot leave half written.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sc {

enum class FileRead { Read, Missing, NotAFile, Failed };

// Hands the file's bytes to `take` piece by piece, at most `limit` of them, until `take` returns
// false. A folder, pipe or device is never opened (NotAFile); Missing when the name leads
// nowhere; Failed with the system's reason (strerror) in `reason`.
FileRead readFileBounded(const char* path, std::size_t limit, const std::function<bool(std::string_view)>& take,
                         std::string& reason);

struct FilePrefix {
    std::string bytes;
    bool cut = false;  // the file holds more than `bytes`: it was bigger than the limit, or shrank
};

// The first `limit` bytes of a regular file, or what arrived before a read error; nothing when
// the file cannot be opened or is not a regular file.
std::optional<FilePrefix> readFilePrefix(const std::string& path, std::size_t limit);

// What a save does when the name is a symbolic link.
enum class LinkAtName {
    // Writes to the file it leads to, as editors do, when that is a regular file the player
    // owns; any other link is replaced by the file.
    writeThrough,
    // Replaces the link: for a working name of the game's own, where a planted link must not
    // send the contents elsewhere.
    replace,
};

// Replace `path` with `contents` so that a crash, a kill or a full disk leaves either the old
// file or the new one: temporary file beside it (never following a symlink), fsync, rename.
// A temporary name left by an earlier run never blocks the save: the next one is taken.
// On failure the old file is untouched and `error` says why.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error,
                         LinkAtName atLink = LinkAtName::writeThrough);

// Removes the temporary files of saves of `paths` that were cut short (a kill, a crash): those
// whose process has gone, and at start those named with this process's own number (a sandbox
// gives every run the same one). Another running copy's files are left alone.
void removeStaleTemporaryFiles(const std::vector<std::string>& paths);

// While it lives, no other copy of the game holding one for the same folder saves there: for a
// save through a working name every copy shares. Waits a few seconds at most: a copy stopped in
// the middle of its save must not hold this one's exit for ever, and the save then goes ahead.
class FolderSaveLock {
public:
    explicit FolderSaveLock(const std::string& pathInFolder);
    FolderSaveLock(const FolderSaveLock&) = delete;
    FolderSaveLock& operator=(const FolderSaveLock&) = delete;
    ~FolderSaveLock();
    bool held() const { return held_; }

private:
    int folder_ = -1;
    bool held_ = false;
};

// Renames `from` over `to` and makes the rename durable; on failure `from` is removed and
// `error` says why.
bool replaceFile(const std::string& from, const std::string& to, std::string& error);

}  // namespace sc
