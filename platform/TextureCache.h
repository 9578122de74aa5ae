#pragma once
// Every picture rasterised once at start-up at the largest size it is shown at, as a GL texture.
// Stretching always draws this original, so repeated scaling never degrades a picture.
#include <map>
#include <string>
#include <vector>

namespace sc {

struct Texture {
    unsigned id = 0;
    int width = 0, height = 0;
};

class TextureCache {
public:
    struct Request {
        std::string key;
        int width, height;  // pixels
    };
    // Rasterise in parallel, then upload (on the GL thread). Missing files are reported and skipped.
    void load(const std::vector<Request>& requests);
    const Texture* find(const std::string& key) const;
    ~TextureCache();

private:
    std::map<std::string, Texture> textures_;
};

}  // namespace sc
