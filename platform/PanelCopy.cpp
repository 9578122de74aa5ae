#include "platform/PanelCopy.h"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>
#include <imgui.h>

#include <algorithm>
#include <deque>

namespace sc {

namespace {

struct Copy {
    const Texture* texture;
    int left, top;
};

// The copies asked for in the frame being built; they are made when ImGui's renderer reaches
// them, after the frame was built, so they live until the next frame starts.
std::deque<Copy>& copiesThisFrame() {
    static std::deque<Copy> copies;
    static int frame = -1;
    if (ImGui::GetFrameCount() != frame) {
        copies.clear();
        frame = ImGui::GetFrameCount();
    }
    return copies;
}

void copyOpaquePieces(const ImDrawList*, const ImDrawCmd* cmd) {
    const Copy& c = *static_cast<const Copy*>(cmd->UserCallbackData);
    const Texture& t = *c.texture;
    GLint viewport[4];
    glGetIntegerv(GL_VIEWPORT, viewport);
    const int screenW = viewport[2], screenH = viewport[3];
    // A clipped copy is no longer a plain copy; the renderer sets its clip again for what follows.
    glDisable(GL_SCISSOR_TEST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
    for (const PanelPiece& p : t.pieces) {
        if (p.kind != PieceKind::Opaque) continue;
        // Cut to the window here: a copy the driver has to cut itself is drawn, not copied.
        const int x0 = std::max(p.x, -c.left), x1 = std::min(p.x + p.w, screenW - c.left);
        const int y0 = std::max(p.y, -c.top), y1 = std::min(p.y + p.h, screenH - c.top);
        if (x0 >= x1 || y0 >= y1) continue;
        copyRowsToScreen(x0, y0, x1, y1, c.left + x0, c.top + y0, screenH);
    }
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glEnable(GL_SCISSOR_TEST);
}

}  // namespace

void copyRowsToScreen(int x0, int y0, int x1, int y1, int left, int top, int screenH) {
    // The source's rows run down the picture and the window's up the screen: the copy is asked
    // for upside down, which is the window's own order in memory, so the driver can copy rows as
    // they are.
    const int dstTop = screenH - top;
    glBlitFramebuffer(x0, y0, x1, y1, left, dstTop, left + (x1 - x0), dstTop - (y1 - y0), GL_COLOR_BUFFER_BIT,
                      GL_NEAREST);
}

Texture makeCopyableTexture(RgbaImage image, std::vector<PanelPiece> pieces) {
    // Blue before red, in place: the picture is not needed after this.
    for (std::size_t i = 0; i + 3 < image.pixels.size(); i += 4) std::swap(image.pixels[i], image.pixels[i + 2]);
    // In the window's own layout, so a copy is a copy of bytes.
    Texture t = makeTexture(image, true, true);
    t.pieces = std::move(pieces);
    glGenFramebuffers(1, &t.framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, t.framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.id, 0);
    const bool complete = glCheckFramebufferStatus(GL_READ_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    if (!complete) {
        // Drawn whole through the shader instead, which looks the same.
        glDeleteFramebuffers(1, &t.framebuffer);
        t.framebuffer = 0;
    }
    return t;
}

void addOpaqueCopies(ImDrawList* dl, const Texture& t, int left, int top) {
    std::deque<Copy>& copies = copiesThisFrame();
    copies.push_back({&t, left, top});
    dl->AddCallback(copyOpaquePieces, &copies.back());
    // The backend's own state again.
    dl->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
}

}  // namespace sc
