#pragma once
// Puts ImGui's frame on screen, copying the pixels of a window whose drawing has not changed since
// the frame before instead of drawing it again. A software rasteriser runs a shader over every
// pixel of a box's background and every glyph of its text each frame; a copy of the same pixels
// costs a small part of that, and an open Help box or dialog is still from frame to frame.
// Only a window that paints every pixel of its rectangle opaquely, before anything else, is
// copied, so what lies behind it never shows in the copy. Its pixels are kept once it has been
// drawn the same twice: a window that changes every frame costs no keeping, and the first frame,
// which shows every window new, pays for no copies.
#include <string>
#include <vector>

#include <imgui.h>

namespace sc {

// Whole pixels of the framebuffer, y down from the top.
struct PixelRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    bool operator==(const PixelRect&) const = default;
};

// The rectangle a draw list fills opaquely before it draws anything else and never draws
// outside, or an empty rectangle when it has none (a list with callbacks, a translucent
// background, rounded corners, or parts outside its background).
PixelRect opaqueCover(const ImDrawList& list, ImVec2 whitePixelUv, ImTextureID atlas);

class StillWindowCache {
public:
    StillWindowCache() = default;
    StillWindowCache(const StillWindowCache&) = delete;
    StillWindowCache& operator=(const StillWindowCache&) = delete;
    ~StillWindowCache();

    // Draws `data` as ImGui's OpenGL renderer does, into the framebuffer bound for drawing.
    void render(ImDrawData* data);

    // How many windows the last render copied rather than drew.
    int copiedLastFrame() const { return copied_; }

    // Frees the copies; the next frame draws every window again.
    void clear();

private:
    struct DrawnWindow {
        std::string owner;
        PixelRect cover;  // opaqueCover of the drawing remembered
        PixelRect rect;   // where its pixels are on the framebuffer
        std::vector<ImDrawVert> vertices;
        std::vector<ImDrawIdx> indices;
        std::vector<ImDrawCmd> commands;
        unsigned texture = 0, framebuffer = 0;
        int textureW = 0, textureH = 0;
        bool seen = false;
        bool kept = false;  // the texture holds the pixels of the drawing remembered
        bool sameDrawing(const ImDrawList& list) const;
        void remember(const ImDrawList& list, const PixelRect& c, const PixelRect& r);
    };
    DrawnWindow* known(const char* owner);
    // Copies the window's pixels from the screen; false when it cannot be kept.
    bool keepPixels(DrawnWindow& w, int framebufferH);
    void putPixels(const DrawnWindow& w, int framebufferH) const;

    std::vector<DrawnWindow> windows_;
    int copied_ = 0;
};

}  // namespace sc
