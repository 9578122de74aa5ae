/*
 * Turns picture keys and font choices into file paths, with the picture folder searched for
 * relative to SDL's base path.
 */
#include "platform/Assets.h"

#include <SDL.h>

#include <filesystem>

namespace sc {

std::string imageFolder() {
    // Worked out on the first call and kept, so a folder that appears later is not noticed.
    static const std::string folder = [] {
        std::string base;
        if (char* p = SDL_GetBasePath()) {
            base = p;
            SDL_free(p);
        }
        // The first candidate that is a directory wins, so the order matters.
        for (const char* rel : {"assets/images", "../assets/images", "../share/spacecombat/images"}) {
            std::filesystem::path candidate = std::filesystem::path(base) / rel;
            if (std::filesystem::is_directory(candidate)) return candidate.lexically_normal().string();
        }
        // With no folder found, callers still get a path to name, the first candidate's.
        return (std::filesystem::path(base) / "assets/images").string();
    }();
    return folder;
}

std::string imagePath(const std::string& key) { return imageFolder() + "/" + key + ".svg"; }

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
