#pragma once
// Every picture rasterised once at the largest size it is shown at, as a GL texture. Stretching
// always draws this original, so repeated scaling never degrades a picture. Rasterising runs on
// worker threads while the game starts; textures appear as they are ready.
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/PanelPieces.h"
#include "platform/SvgImage.h"

namespace sc {

struct Texture {
    unsigned id = 0;
    int width = 0, height = 0;
    bool pixelExact = false;
    // Only for pictures asked to be split (the cockpit panels); empty otherwise.
    std::vector<PanelPiece> pieces;
    // A split picture's opaque pieces are copied from this framebuffer (0: drawn instead).
    unsigned framebuffer = 0;
    // Set when every pixel is this one opaque colour (see solidColour).
    std::optional<std::uint32_t> solidColour;
};

// Upload a picture as a GL texture (GL thread); pixel-exact ones are sampled without filtering.
// With `blueFirst` the pixels are BGRA bytes, and the texture keeps that order.
Texture makeTexture(const RgbaImage& image, bool pixelExact, bool blueFirst = false);

class TextureCache {
public:
    struct Request {
        std::string key;
        int width, height;  // pixels
        // Always drawn at exactly this size (the cockpit): sampled without filtering, which looks
        // the same and costs a software renderer far less over a large area.
        bool pixelExact = false;
        // Split into opaque, translucent and clear pieces by the picture's alpha.
        bool split = false;
        // Wanted for the first frame; the others wait until it is shown (see startTheRest), so
        // they do not hold up the game's own start.
        bool urgent = false;
    };
    // Start rasterising, in the given order.
    void start(std::vector<Request> requests);
    // Upload what is ready (GL thread), a few per call so a frame stays short; with `waitFor`,
    // first wait until those keys are done and upload all of them.
    void upload(const std::vector<std::string>& waitFor = {}, int limit = 3);
    const Texture* find(const std::string& key) const;
    // Lets the pictures that are not urgent be drawn: call once the first frame is on screen. On
    // a small machine they would otherwise take the cores the start itself needs.
    void startTheRest();
    ~TextureCache();

private:
    void work();
    std::vector<Request> requests_;
    // Rasterise request i (any thread).
    void rasterise(std::size_t i, RgbaImage& image, std::vector<PanelPiece>& pieces) const;
    std::vector<RgbaImage> images_;
    std::vector<std::vector<PanelPiece>> pieces_;
    std::vector<char> done_;
    std::size_t next_ = 0;
    bool restStarted_ = false, stopping_ = false;
    std::optional<std::thread::id> restWorker_;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::vector<std::thread> workers_;
    std::map<std::string, Texture> textures_;
};

}  // namespace sc
