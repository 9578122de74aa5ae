/*
 * Makes a temporary folder the process's current directory for the object's lifetime.
 */
#include "headless/RunDirectory.h"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace sc::headless {

RunDirectory::RunDirectory() {
    char pattern[] = "/tmp/spacecombat-test-XXXXXX";
    if (!::mkdtemp(pattern)) throw std::system_error(errno, std::generic_category(), "cannot make a run folder");
    path_ = pattern;
    oldDir_ = std::filesystem::current_path().string();
    std::filesystem::current_path(path_);
}

RunDirectory::~RunDirectory() {
    std::error_code ec;
    // Step out before deleting; the error_code overloads keep a failure from throwing out of the
    // destructor.
    std::filesystem::current_path(oldDir_, ec);
    std::filesystem::remove_all(path_, ec);
}

}  // namespace sc::headless
