#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <system_error>

namespace sc {

namespace {

std::string homeFolder(const char* home) {
    if (home && *home) return home;
    // A desktop session always sets HOME; a bare service environment may not.
    if (const passwd* me = getpwuid(getuid()); me && me->pw_dir) return me->pw_dir;
    return ".";
}

}  // namespace

std::string playerDataFolder(const char* xdgDataHome, const char* home) {
    namespace fs = std::filesystem;
    if (xdgDataHome && *xdgDataHome && fs::path(xdgDataHome).is_absolute())
        return (fs::path(xdgDataHome) / "spacecombat").string();
    return (fs::path(homeFolder(home)) / ".local/share/spacecombat").string();
}

std::string enterFolder(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) fs::current_path(folder, ec);
    if (ec) return "cannot use the folder " + folder + " for the game's files: " + ec.message();
    return "";
}

}  // namespace sc
