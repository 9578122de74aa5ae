#pragma once
// A cockpit panel split by its alpha channel into rectangles that are fully opaque, translucent or
// fully clear. A software rasteriser pays for blending on every pixel it draws: the opaque body is
// drawn with blending off, only the translucent rim blended, the clear parts not at all.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/SvgImage.h"

namespace sc {

enum class PieceKind { Opaque, Translucent, Clear };

struct PanelPiece {
    int x, y, w, h;  // texture pixels
    PieceKind kind;
};

// The pieces tile the image: every pixel lies in exactly one. The image is judged in square cells
// of `cell` pixels (a cell with both clear and opaque pixels is translucent), and runs of cells of
// one kind are merged into bands, so a panel comes out as a few dozen rectangles.
std::vector<PanelPiece> splitByAlpha(const RgbaImage& image, int cell = 16);

// The one colour every pixel has, when all are that same opaque colour (a plain panel): its RGBA
// bytes read as one little-endian word, as ImGui packs a colour. A picture of one colour can be
// put on screen as a fill, or as nothing over space of that colour.
std::optional<std::uint32_t> solidColour(const RgbaImage& image);

}  // namespace sc
