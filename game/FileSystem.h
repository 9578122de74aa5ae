#pragma once
// Every system call the game makes on its own files: bounded reads that never block on a pipe or
// open a device, and replacements that a crash, a kill or a full disk cannot leave half written.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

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

// Replace `path` with `contents` so that a crash, a kill or a full disk leaves either the old
// file or the new one: temporary file beside it (never following a symlink), fsync, rename.
// On failure the old file is untouched and `error` says why.
bool writeFileAtomically(const std::string& path, const std::string& contents, std::string& error);

// Renames `from` over `to` and makes the rename durable; on failure `from` is removed and
// `error` says why.
bool replaceFile(const std::string& from, const std::string& to, std::string& error);

}  // namespace sc
