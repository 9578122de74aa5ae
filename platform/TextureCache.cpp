#include "platform/TextureCache.h"

#include <SDL_opengl.h>

#include <cstdio>
#include <future>
#include <thread>

#include "platform/Assets.h"
#include "platform/SvgImage.h"

namespace sc {

void TextureCache::load(const std::vector<Request>& requests) {
    std::vector<RgbaImage> images(requests.size());
    const unsigned workers = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::vector<std::future<void>> jobs;
    for (unsigned w = 0; w < workers; ++w)
        jobs.push_back(std::async(std::launch::async, [&, w] {
            for (std::size_t i = w; i < requests.size(); i += workers) {
                std::string error;
                images[i] = rasteriseSvg(imagePath(requests[i].key), requests[i].width, requests[i].height, &error);
                if (images[i].empty()) std::fprintf(stderr, "spacecombat: picture %s not drawn: %s\n", requests[i].key.c_str(), error.c_str());
            }
        }));
    for (auto& j : jobs) j.get();
    for (std::size_t i = 0; i < requests.size(); ++i) {
        if (images[i].empty()) continue;
        Texture t;
        t.width = images[i].width;
        t.height = images[i].height;
        glGenTextures(1, &t.id);
        glBindTexture(GL_TEXTURE_2D, t.id);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, images[i].pixels.data());
        textures_[requests[i].key] = t;
    }
}

const Texture* TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : &it->second;
}

TextureCache::~TextureCache() {
    for (auto& [key, t] : textures_) glDeleteTextures(1, &t.id);
}

}  // namespace sc
