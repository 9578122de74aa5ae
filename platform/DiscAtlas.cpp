#include "platform/DiscAtlas.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace sc {

namespace {

struct Disc {
    int diameter;  // texels
    int rect;      // the atlas's custom rectangle
    ImVec2 uv0, uv1;
};

// The discs of the atlas they were drawn into; another atlas (a test's) has none.
const ImFontAtlas* discOwner = nullptr;
std::vector<Disc> discs;

// Share of a texel inside the disc, sampled 4 x 4.
unsigned char coverage(int x, int y, int diameter) {
    const float r = diameter / 2.0f;
    int inside = 0;
    for (int sy = 0; sy < 4; ++sy)
        for (int sx = 0; sx < 4; ++sx) {
            const float dx = x + (sx + 0.5f) / 4 - r, dy = y + (sy + 0.5f) / 4 - r;
            inside += dx * dx + dy * dy <= r * r;
        }
    return static_cast<unsigned char>(inside * 255 / 16);
}

// The smallest disc at least as big as the ellipse: drawn at most at half its size it keeps a
// clean edge; none is given for one bigger than the biggest disc, which would blur.
const Disc* discFor(float width, float height) {
    if (discOwner != ImGui::GetIO().Fonts) return nullptr;
    const float size = std::max(width, height);
    for (const Disc& d : discs)
        if (d.diameter >= size) return &d;
    return nullptr;
}

}  // namespace

void addDiscsToFontAtlas(ImFontAtlas& atlas) {
    discs.clear();
    // A clear texel round each disc keeps its neighbours out of its filtered edge.
    for (int diameter : {4, 8, 16, 32, 64, 128})
        discs.push_back({diameter, atlas.AddCustomRectRegular(diameter + 2, diameter + 2), {}, {}});
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    atlas.GetTexDataAsRGBA32(&pixels, &width, &height);
    if (!pixels) {
        discs.clear();
        return;
    }
    for (Disc& d : discs) {
        const ImFontAtlasCustomRect* r = atlas.GetCustomRectByIndex(d.rect);
        for (int y = 0; y < r->Height; ++y)
            for (int x = 0; x < r->Width; ++x) {
                unsigned char* p = pixels + (static_cast<std::size_t>(r->Y + y) * width + r->X + x) * 4;
                const bool inner = x >= 1 && y >= 1 && x <= d.diameter && y <= d.diameter;
                p[0] = p[1] = p[2] = 255;
                p[3] = inner ? coverage(x - 1, y - 1, d.diameter) : 0;
            }
        d.uv0 = ImVec2(static_cast<float>(r->X + 1) / width, static_cast<float>(r->Y + 1) / height);
        d.uv1 = ImVec2(static_cast<float>(r->X + 1 + d.diameter) / width, static_cast<float>(r->Y + 1 + d.diameter) / height);
    }
    discOwner = &atlas;
}

void addFilledEllipse(ImDrawList* dl, const ImVec2& a, const ImVec2& b, ImU32 colour) {
    const float w = std::fabs(b.x - a.x), h = std::fabs(b.y - a.y);
    if (w < 0.01f || h < 0.01f) return;
    if (const Disc* d = discFor(w, h)) {
        dl->AddImage(ImGui::GetIO().Fonts->TexID, ImVec2(std::min(a.x, b.x), std::min(a.y, b.y)),
                     ImVec2(std::max(a.x, b.x), std::max(a.y, b.y)), d->uv0, d->uv1, colour);
        return;
    }
    const ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float rx = w / 2, ry = h / 2;
    const int segments = std::clamp(static_cast<int>((rx + ry) * 0.8f), 10, 64);
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * 3.14159265f * i / segments;
        dl->PathLineTo(ImVec2(c.x + rx * std::cos(t), c.y + ry * std::sin(t)));
    }
    dl->PathFillConvex(colour);
}

void addFilledDisc(ImDrawList* dl, const ImVec2& centre, float radius, ImU32 colour) {
    addFilledEllipse(dl, ImVec2(centre.x - radius, centre.y - radius), ImVec2(centre.x + radius, centre.y + radius),
                     colour);
}

}  // namespace sc
