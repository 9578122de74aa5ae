/*
 * Worker threads rasterise the requested pictures in order, and the GL thread turns the finished
 * ones into textures looked up by key. Each request has a slot in images_, pieces_ and done_,
 * where done_ goes from 0 (pending) to 1 (rasterised) to 2 (taken by upload). One mutex guards the
 * slots and the queue position, and one condition variable announces every change to them.
 */
#include "platform/TextureCache.h"

// Must stand before the GL headers, or they leave out prototypes such as glDeleteFramebuffers.
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>

#include <algorithm>
#include <cstdio>

#include "desktop/Assets.h"
#include "platform/PanelCopy.h"

namespace sc {

Texture makeTexture(const RgbaImage& image, bool pixelExact, bool blueFirst) {
    Texture t;
    t.width = image.width;
    t.height = image.height;
    t.pixelExact = pixelExact;
    glGenTextures(1, &t.id);
    glBindTexture(GL_TEXTURE_2D, t.id);
    // Neither filter uses mipmaps: only level 0 is uploaded, and GL's default minifying filter
    // would leave such a texture incomplete.
    const GLint filter = pixelExact ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // An unsized format given BGRA bytes is stored as BGRA.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, t.width, t.height, 0, blueFirst ? GL_BGRA : GL_RGBA, GL_UNSIGNED_BYTE,
                 image.pixels.data());
    return t;
}

// Call once. The vectors get their final size before any thread starts, so workers may read
// requests_ without the lock. Urgent requests must come first, since the queue never skips past
// one that is waiting.
void TextureCache::start(std::vector<Request> requests) {
    requests_ = std::move(requests);
    images_.resize(requests_.size());
    pieces_.resize(requests_.size());
    done_.assign(requests_.size(), 0);
    next_ = 0;
    // Between two and four threads: 16 cores give 4, and an unknown count, reported as 0, gives 2.
    const unsigned n = std::max(2u, std::min(4u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < n; ++i) workers_.emplace_back([this] { work(); });
}

void TextureCache::rasterise(std::size_t i, RgbaImage& image, std::vector<PanelPiece>& pieces) const {
    const Request& r = requests_[i];
    std::string error;
    image = rasteriseSvg(imagePath(r.key), r.width, r.height, &error);
    if (image.empty()) std::fprintf(stderr, "spacecombat: picture %s not drawn: %s\n", r.key.c_str(), error.c_str());
    if (r.split) pieces = splitByAlpha(image);
}

void TextureCache::work() {
    for (;;) {
        std::size_t i;
        {
            std::unique_lock lock(mutex_);
            // The pictures that are not urgent come last, and wait for the first frame.
            ready_.wait(lock, [this] {
                return stopping_ || next_ >= requests_.size() || requests_[next_].urgent || restStarted_;
            });
            if (stopping_ || next_ >= requests_.size()) return;
            if (!requests_[next_].urgent) {
                // One thread draws those, in play: each picture in hand holds megabytes. It keeps
                // the ordinary priority: on a busy machine a lowered one was starved for tens of
                // seconds, and the rocks and fighters it draws did not show.
                if (restWorker_ && *restWorker_ != std::this_thread::get_id()) return;
                restWorker_ = std::this_thread::get_id();
            }
            i = next_++;
            // The font and text machinery behind the SVG renderer sets itself up once, on one
            // thread: the first picture is drawn alone.
            if (i != 0) ready_.wait(lock, [this] { return done_[0] != 0; });
        }
        // Drawn outside the lock, so other workers can claim and draw meanwhile.
        RgbaImage image;
        std::vector<PanelPiece> pieces;
        rasterise(i, image, pieces);
        {
            std::lock_guard lock(mutex_);
            images_[i] = std::move(image);
            pieces_[i] = std::move(pieces);
            done_[i] = 1;
        }
        ready_.notify_all();
    }
}

// A key in `waitFor` that is not urgent blocks until startTheRest has been called; a key never
// requested is ignored.
void TextureCache::upload(const std::vector<std::string>& waitFor, int limit) {
    std::unique_lock lock(mutex_);
    if (!waitFor.empty()) {
        ready_.wait(lock, [&] {
            for (std::size_t i = 0; i < requests_.size(); ++i)
                if (!done_[i] && std::find(waitFor.begin(), waitFor.end(), requests_[i].key) != waitFor.end()) return false;
            return true;
        });
    }
    if (!waitFor.empty()) limit = static_cast<int>(requests_.size());
    // With five pictures ready and a limit of 3, this call takes three and the next takes two.
    for (std::size_t i = 0; i < requests_.size() && limit > 0; ++i) {
        if (done_[i] != 1) continue;
        done_[i] = 2;
        --limit;
        RgbaImage image = std::move(images_[i]);
        // A failed picture still counts as done, so nobody waits for it forever, but find returns
        // null for it.
        if (image.empty()) continue;
        // Worked out before the pixels are moved away below.
        const std::optional<std::uint32_t> solid = solidColour(image);
        Texture& t = textures_[requests_[i].key];
        t = requests_[i].split ? makeCopyableTexture(std::move(image), std::move(pieces_[i]))
                               : makeTexture(image, requests_[i].pixelExact);
        t.solidColour = solid;
    }
}

// Takes no lock, so call it on the thread that uploads. The pointer stays valid as later textures
// are added, because map nodes do not move.
const Texture* TextureCache::find(const std::string& key) const {
    auto it = textures_.find(key);
    return it == textures_.end() ? nullptr : &it->second;
}

void TextureCache::startTheRest() {
    {
        std::lock_guard lock(mutex_);
        restStarted_ = true;
    }
    ready_.notify_all();
}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    ready_.notify_all();
    // Joining waits for pictures still being drawn. The deletes after it need the GL context
    // current.
    for (auto& w : workers_) w.join();
    for (auto& [key, t] : textures_) {
        if (t.framebuffer) glDeleteFramebuffers(1, &t.framebuffer);
        glDeleteTextures(1, &t.id);
    }
}

}  // namespace sc
