#pragma once
// A fresh temporary folder the game runs in (its settings land there), removed at the end.
#include <string>

namespace sc::headless {

class RunDirectory {
public:
    RunDirectory();
    ~RunDirectory();
    RunDirectory(const RunDirectory&) = delete;
    RunDirectory& operator=(const RunDirectory&) = delete;
    const std::string& path() const { return path_; }

private:
    std::string path_, oldDir_;
};

}  // namespace sc::headless
