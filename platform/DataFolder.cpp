#include "platform/DataFolder.h"

#include <pwd.h>
#include <unistd.h>

#include <filesystem>
#include <optional>
#include <system_error>

#include "state/ShownPath.h"

namespace sc {

namespace {

std::string homeFolder(const char* home) {
    if (home && *home) return home;
    // A desktop session always sets HOME; a bare service environment may not.
    if (const passwd* me = getpwuid(getuid()); me && me->pw_dir) return me->pw_dir;
    return ".";
}

// Making a folder through a symbolic link that leads nowhere fails with "File exists", which
// misleads: the first such link on the way, and where it leads.
std::optional<std::string> danglingLinkOnTheWay(const std::filesystem::path& folder) {
    namespace fs = std::filesystem;
    fs::path sofar;
    for (const fs::path& part : folder) {
        sofar /= part;
        std::error_code ec;
        if (!fs::is_symlink(sofar, ec) || fs::exists(sofar, ec) || ec) continue;
        const fs::path to = fs::read_symlink(sofar, ec);
        return shownPath(sofar.string()) + " is a symbolic link to " + shownPath(to.string()) +
               ", which does not exist";
    }
    return std::nullopt;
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
    if (!ec) return "";
    std::string why = ec.message();
    if (const std::optional<std::string> link = danglingLinkOnTheWay(folder)) why = *link;
    return "cannot use the folder " + shownPath(folder) + " for the game's files: " + why;
}

}  // namespace sc
