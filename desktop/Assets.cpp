/*
 * Turns the game's names for pictures, sounds and fonts into file paths. Picture and installed
 * sound folders are worked out from the executable's folder once and kept. Sound files are checked
 * on disk at every call, so a folder given to setSoundFolder counts from the next soundPath on.
 */
#include "desktop/Assets.h"

#include <SDL.h>

#include <filesystem>
#include <system_error>

namespace sc {

namespace {

// The executable's own folder, from /proc/self/exe: the same wherever the game is started.
std::string baseFolder() {
    static const std::string base = [] {
        std::string b;
        if (char* p = SDL_GetBasePath()) {
            b = p;
            SDL_free(p);
        }
        return b;
    }();
    return base;
}

std::string& soundFolder() {
    static std::string folder;
    return folder;
}

}  // namespace

void setSoundFolder(const std::string& folder) { soundFolder() = folder; }

std::string imageFolder() {
    static const std::string folder = [] {
        const std::string base = baseFolder();
        // The first existing folder wins: from /opt/game/bin/ the last entry gives
        // /opt/game/share/spacecombat/images.
        for (const char* rel : {"assets/images", "../assets/images", "../share/spacecombat/images"}) {
            std::filesystem::path candidate = std::filesystem::path(base) / rel;
            if (std::filesystem::is_directory(candidate)) return candidate.lexically_normal().string();
        }
        return (std::filesystem::path(base) / "assets/images").string();
    }();
    return folder;
}

std::string imagePath(const std::string& key) { return imageFolder() + "/" + key + ".svg"; }

std::string soundPath(const std::string& file) {
    namespace fs = std::filesystem;
    // Only an installed game has a sounds folder of its own; the build's game plays in build/run.
    static const fs::path installed = (fs::path(baseFolder()) / "../share/spacecombat/sounds").lexically_normal();
    // With an error code, exists reports an unreadable folder as a missing file instead of
    // throwing.
    std::error_code ec;
    // With a sound folder set, a relative name missing there goes on to the installed folder
    // without trying the current one; an absolute path comes back as given, even if nothing is
    // there.
    if (!soundFolder().empty() && !fs::path(file).is_absolute()) {
        const fs::path own = fs::path(soundFolder()) / file;
        if (fs::exists(own, ec)) return own.string();
    } else if (fs::exists(file, ec) || fs::path(file).is_absolute()) {
        return file;
    }
    const fs::path candidate = installed / file;
    // A name found nowhere comes back unchanged, so callers must handle a failed open.
    return fs::exists(candidate, ec) ? candidate.string() : file;
}

std::string fontPath(bool bold) {
    const char* file = bold ? "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"
                            : "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    return std::filesystem::exists(file) ? file : "";
}

std::string instrumentFontPath() {
    const char* file = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono-Bold.ttf";
    return std::filesystem::exists(file) ? file : "";
}

}  // namespace sc
