#include "platform/StillWindowCache.h"

#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>
#include <backends/imgui_impl_opengl3.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/PanelCopy.h"

namespace sc {

namespace {

bool whole(float v) { return v == std::floor(v); }

// A rectangle ImGui filled in one colour with no rounding: two triangles over four corners, in
// the order its rectangle primitive writes them, opaque, on whole pixels.
std::optional<PixelRect> solidFill(const ImDrawIdx* idx, const ImDrawVert* vtx, std::size_t vertexCount,
                                   ImVec2 white) {
    const ImDrawIdx a = idx[0];
    if (idx[1] != a + 1 || idx[2] != a + 2 || idx[3] != a || idx[4] != a + 2 || idx[5] != a + 3) return std::nullopt;
    if (a + 3u >= vertexCount) return std::nullopt;
    const ImDrawVert* v = vtx + a;
    for (int k = 0; k < 4; ++k) {
        if (v[k].col != v[0].col || (v[k].col & IM_COL32_A_MASK) != IM_COL32_A_MASK) return std::nullopt;
        if (v[k].uv.x != white.x || v[k].uv.y != white.y) return std::nullopt;
        if (!whole(v[k].pos.x) || !whole(v[k].pos.y)) return std::nullopt;
    }
    const float x0 = v[0].pos.x, y0 = v[0].pos.y, x1 = v[2].pos.x, y1 = v[2].pos.y;
    if (v[1].pos.x != x1 || v[1].pos.y != y0 || v[3].pos.x != x0 || v[3].pos.y != y1) return std::nullopt;
    if (x0 >= x1 || y0 >= y1) return std::nullopt;
    return PixelRect{static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1), static_cast<int>(y1)};
}

// Whether the fills between them cover every pixel of `box`: band by band between the fills'
// top and bottom edges, their spans across each band must leave no gap.
bool covers(const std::vector<PixelRect>& fills, const PixelRect& box) {
    std::vector<int> edges;
    for (const PixelRect& f : fills) edges.insert(edges.end(), {f.y0, f.y1});
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    for (std::size_t b = 0; b + 1 < edges.size(); ++b) {
        const int top = edges[b], bottom = edges[b + 1];
        std::vector<std::pair<int, int>> spans;
        for (const PixelRect& f : fills)
            if (f.y0 <= top && f.y1 >= bottom) spans.emplace_back(f.x0, f.x1);
        std::sort(spans.begin(), spans.end());
        int reached = box.x0;
        for (const auto& [from, to] : spans) {
            if (from > reached) break;
            reached = std::max(reached, to);
        }
        if (reached < box.x1) return false;
    }
    return true;
}

bool sameCommand(const ImDrawCmd& a, const ImDrawCmd& b) {
    return a.ClipRect.x == b.ClipRect.x && a.ClipRect.y == b.ClipRect.y && a.ClipRect.z == b.ClipRect.z &&
           a.ClipRect.w == b.ClipRect.w && a.TextureId == b.TextureId && a.VtxOffset == b.VtxOffset &&
           a.IdxOffset == b.IdxOffset && a.ElemCount == b.ElemCount && a.UserCallback == b.UserCallback &&
           a.UserCallbackData == b.UserCallbackData;
}

template <typename T>
bool sameBytes(const std::vector<T>& kept, const ImVector<T>& now) {
    return kept.size() == static_cast<std::size_t>(now.Size) &&
           (kept.empty() || std::memcmp(kept.data(), now.Data, kept.size() * sizeof(T)) == 0);
}

// Scissor and framebuffer bindings as ImGui's renderer left them, put back after a copy.
struct CopyState {
    GLint read = 0, draw = 0;
    GLboolean scissor = GL_FALSE;
    CopyState() {
        glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
        glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &draw);
        scissor = glIsEnabled(GL_SCISSOR_TEST);
        // A clipped copy is no longer a plain copy of rows.
        glDisable(GL_SCISSOR_TEST);
    }
    ~CopyState() {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(draw));
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
};

}  // namespace

PixelRect opaqueCover(const ImDrawList& list, ImVec2 whitePixelUv, ImTextureID atlas) {
    if (list.CmdBuffer.Size == 0 || list.IdxBuffer.Size < 6) return {};
    for (const ImDrawCmd& c : list.CmdBuffer)
        if (c.UserCallback) return {};
    const ImDrawCmd& first = list.CmdBuffer[0];
    if (first.TextureId != atlas || first.VtxOffset >= static_cast<unsigned>(list.VtxBuffer.Size)) return {};
    // A window fills its title bar and its body (and a menu bar) before anything else.
    constexpr std::size_t mostFills = 8;
    std::vector<PixelRect> fills;
    const ImDrawIdx* idx = list.IdxBuffer.Data + first.IdxOffset;
    const ImDrawVert* vtx = list.VtxBuffer.Data + first.VtxOffset;
    const std::size_t vertexCount = static_cast<std::size_t>(list.VtxBuffer.Size) - first.VtxOffset;
    for (unsigned k = 0; k + 6 <= first.ElemCount && fills.size() < mostFills; k += 6) {
        const std::optional<PixelRect> fill = solidFill(idx + k, vtx, vertexCount, whitePixelUv);
        if (!fill) break;
        fills.push_back(*fill);
    }
    if (fills.empty()) return {};
    PixelRect box = fills[0];
    for (const PixelRect& f : fills)
        box = {std::min(box.x0, f.x0), std::min(box.y0, f.y0), std::max(box.x1, f.x1), std::max(box.y1, f.y1)};
    if (!covers(fills, box)) return {};
    // The outer edge of an anti-aliased border lies a pixel outside the window (a hair more at the
    // corners, by rounding), where its line texture is fully clear; anything further out would be
    // lost from a copy.
    constexpr float edge = 1 + 1.0f / 64;
    for (const ImDrawVert& v : list.VtxBuffer)
        if (v.pos.x < box.x0 - edge || v.pos.x > box.x1 + edge || v.pos.y < box.y0 - edge || v.pos.y > box.y1 + edge)
            return {};
    return box;
}

bool StillWindowCache::DrawnWindow::sameDrawing(const ImDrawList& list) const {
    if (commands.size() != static_cast<std::size_t>(list.CmdBuffer.Size)) return false;
    for (std::size_t i = 0; i < commands.size(); ++i)
        if (!sameCommand(commands[i], list.CmdBuffer[static_cast<int>(i)])) return false;
    return sameBytes(indices, list.IdxBuffer) && sameBytes(vertices, list.VtxBuffer);
}

void StillWindowCache::DrawnWindow::remember(const ImDrawList& list, const PixelRect& c, const PixelRect& r) {
    cover = c;
    rect = r;
    vertices.assign(list.VtxBuffer.begin(), list.VtxBuffer.end());
    indices.assign(list.IdxBuffer.begin(), list.IdxBuffer.end());
    commands.assign(list.CmdBuffer.begin(), list.CmdBuffer.end());
}

StillWindowCache::~StillWindowCache() { clear(); }

void StillWindowCache::clear() {
    for (DrawnWindow& w : windows_) {
        glDeleteFramebuffers(1, &w.framebuffer);
        glDeleteTextures(1, &w.texture);
    }
    windows_.clear();
}

StillWindowCache::DrawnWindow* StillWindowCache::known(const char* owner) {
    for (DrawnWindow& w : windows_)
        if (w.owner == owner) return &w;
    return nullptr;
}

bool StillWindowCache::keepPixels(DrawnWindow& w, int framebufferH) {
    const int width = w.rect.x1 - w.rect.x0, height = w.rect.y1 - w.rect.y0;
    const CopyState restore;
    if (!w.texture || w.textureW != width || w.textureH != height) {
        if (!w.texture) glGenTextures(1, &w.texture);
        if (!w.framebuffer) glGenFramebuffers(1, &w.framebuffer);
        glBindTexture(GL_TEXTURE_2D, w.texture);
        // The window's own byte order (blue first), so the copy back to it is a copy of bytes.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_BGRA, GL_UNSIGNED_BYTE, nullptr);
        glBindTexture(GL_TEXTURE_2D, 0);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, w.framebuffer);
        glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, w.texture, 0);
        w.textureW = width, w.textureH = height;
        if (glCheckFramebufferStatus(GL_DRAW_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            // Never copied then: the window is drawn each frame as before.
            glDeleteFramebuffers(1, &w.framebuffer);
            w.framebuffer = 0;
            return false;
        }
    }
    if (!w.framebuffer) return false;
    // Read back and put in the texture through the CPU. A window without alpha (as the game's is
    // under Xvfb) into this texture with alpha is a conversion, which the software driver does by
    // drawing, and the first time stops a frame for tens of milliseconds while it compiles a shader;
    // this costs a millisecond or two, once, when a window stops changing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(restore.draw));
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    std::vector<unsigned char> rows(row * static_cast<std::size_t>(height));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(w.rect.x0, framebufferH - w.rect.y1, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    // Rows from the window's top down, the order its screen rows lie in memory, so the copy back
    // is a plain copy of rows (see copyRowsToScreen).
    for (int y = 0; y < height / 2; ++y) {
        unsigned char* top = rows.data() + row * static_cast<std::size_t>(y);
        std::swap_ranges(top, top + row, rows.data() + row * static_cast<std::size_t>(height - 1 - y));
    }
    glBindTexture(GL_TEXTURE_2D, w.texture);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_BGRA, GL_UNSIGNED_BYTE, rows.data());
    glBindTexture(GL_TEXTURE_2D, 0);
    return true;
}

void StillWindowCache::putPixels(const DrawnWindow& w, int framebufferH) const {
    const int width = w.rect.x1 - w.rect.x0, height = w.rect.y1 - w.rect.y0;
    const CopyState restore;
    glBindFramebuffer(GL_READ_FRAMEBUFFER, w.framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(restore.draw));
    copyRowsToScreen(0, 0, width, height, w.rect.x0, w.rect.y0, framebufferH);
}

void StillWindowCache::render(ImDrawData* data) {
    copied_ = 0;
    for (DrawnWindow& w : windows_) w.seen = false;
    const ImGuiIO& io = ImGui::GetIO();
    const bool copyable = data && data->Valid && data->FramebufferScale.x == 1 && data->FramebufferScale.y == 1 &&
                          whole(data->DisplayPos.x) && whole(data->DisplayPos.y);
    const int fbW = data ? static_cast<int>(data->DisplaySize.x) : 0;
    const int fbH = data ? static_cast<int>(data->DisplaySize.y) : 0;
    ImDrawData part = data ? *data : ImDrawData{};
    int drawnUpTo = 0;
    // Draws the lists not yet drawn before `end` in one go, as ImGui's renderer would.
    auto drawUpTo = [&](int end) {
        if (end <= drawnUpTo) return;
        part.CmdLists = data->CmdLists + drawnUpTo;
        part.CmdListsCount = end - drawnUpTo;
        part.TotalVtxCount = part.TotalIdxCount = 0;
        for (int i = 0; i < part.CmdListsCount; ++i) {
            part.TotalVtxCount += part.CmdLists[i]->VtxBuffer.Size;
            part.TotalIdxCount += part.CmdLists[i]->IdxBuffer.Size;
        }
        ImGui_ImplOpenGL3_RenderDrawData(&part);
        drawnUpTo = end;
    };
    for (int i = 0; copyable && i < data->CmdListsCount; ++i) {
        const ImDrawList& list = *data->CmdLists[i];
        if (!list._OwnerName) continue;
        // A drawing the same to the byte covers what it covered (finding that out looks at every
        // vertex, which for a box of text is a good part of what keeping it saves).
        DrawnWindow* seenBefore = known(list._OwnerName);
        const bool same = seenBefore && seenBefore->sameDrawing(list);
        const PixelRect cover = same ? seenBefore->cover : opaqueCover(list, io.Fonts->TexUvWhitePixel, io.Fonts->TexID);
        const int dx = static_cast<int>(data->DisplayPos.x), dy = static_cast<int>(data->DisplayPos.y);
        const PixelRect r = {std::max(cover.x0 - dx, 0), std::max(cover.y0 - dy, 0), std::min(cover.x1 - dx, fbW),
                             std::min(cover.y1 - dy, fbH)};
        if (r.x0 >= r.x1 || r.y0 >= r.y1) continue;
        DrawnWindow& w = seenBefore ? *seenBefore : windows_.emplace_back();
        if (!seenBefore) w.owner = list._OwnerName;
        w.seen = true;
        if (!same || !(w.rect == r)) {
            drawUpTo(i + 1);
            w.remember(list, cover, r);
            w.kept = false;
        } else if (!w.kept) {
            drawUpTo(i + 1);
            w.kept = keepPixels(w, fbH);
        } else {
            drawUpTo(i);
            putPixels(w, fbH);
            drawnUpTo = i + 1;
            ++copied_;
        }
    }
    if (data) drawUpTo(data->CmdListsCount);
    // A window that was not drawn this frame is closed, or no longer opaque: its copy goes.
    for (auto it = windows_.begin(); it != windows_.end();) {
        if (it->seen) {
            ++it;
            continue;
        }
        glDeleteFramebuffers(1, &it->framebuffer);
        glDeleteTextures(1, &it->texture);
        it = windows_.erase(it);
    }
}

}  // namespace sc
