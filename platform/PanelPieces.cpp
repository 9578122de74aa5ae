/*
 * Sorts an image's cells by alpha, merges them into rectangles, and tells whether a whole image is
 * one opaque colour. splitByAlpha classifies one row of cells at a time, joins equal neighbours
 * into runs, and lengthens a band from the row above when a run matches it exactly.
 */
#include "platform/PanelPieces.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <tuple>

namespace sc {

namespace {

PieceKind classifyCell(const RgbaImage& image, int x0, int y0, int x1, int y1) {
    bool anyClear = false, anyOpaque = false;
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* p = &image.pixels[(static_cast<std::size_t>(y) * image.width + x0) * 4 + 3];
        for (int x = x0; x < x1; ++x, p += 4) {
            if (*p == 0) anyClear = true;
            else if (*p == 255) anyOpaque = true;
            else return PieceKind::Translucent;
        }
        // Tested once a row, so a mixed cell is given up early without slowing the pixel loop.
        if (anyClear && anyOpaque) return PieceKind::Translucent;
    }
    return anyOpaque ? PieceKind::Opaque : PieceKind::Clear;
}

}  // namespace

std::vector<PanelPiece> splitByAlpha(const RgbaImage& image, int cell) {
    std::vector<PanelPiece> pieces;
    if (image.empty() || cell <= 0) return pieces;
    // Rounded up so a partial edge cell counts: width 100 with cell 16 gives 7 columns, the last 4
    // pixels wide.
    const int cols = (image.width + cell - 1) / cell, rows = (image.height + cell - 1) / cell;
    // Bands still growing downwards, by their columns and kind.
    std::map<std::tuple<int, int, PieceKind>, std::size_t> open;
    for (int row = 0; row < rows; ++row) {
        const int y0 = row * cell, y1 = std::min(image.height, y0 + cell);
        std::map<std::tuple<int, int, PieceKind>, std::size_t> stillOpen;
        std::vector<PieceKind> kinds(cols);
        for (int col = 0; col < cols; ++col)
            kinds[col] = classifyCell(image, col * cell, y0, std::min(image.width, (col + 1) * cell), y1);
        for (int col = 0; col < cols;) {
            const PieceKind kind = kinds[col];
            int end = col + 1;
            while (end < cols && kinds[end] == kind) ++end;
            // Start, end and kind must all match; a narrower run below a band starts a new piece,
            // which keeps each piece a rectangle.
            const auto key = std::make_tuple(col, end, kind);
            if (auto it = open.find(key); it != open.end()) {
                pieces[it->second].h = y1 - pieces[it->second].y;
                stillOpen[key] = it->second;
            } else {
                const int x0 = col * cell;
                pieces.push_back({x0, y0, std::min(image.width, end * cell) - x0, y1 - y0, kind});
                stillOpen[key] = pieces.size() - 1;
            }
            col = end;
        }
        // Bands this row did not continue drop out here, so a like run further down cannot join
        // across the gap.
        open.swap(stillOpen);
    }
    return pieces;
}

std::optional<std::uint32_t> solidColour(const RgbaImage& image) {
    if (image.empty()) return std::nullopt;
    const std::uint8_t* p = image.pixels.data();
    if (p[3] != 255) return std::nullopt;
    const std::size_t bytes = image.pixels.size();
    for (std::size_t i = 4; i < bytes; i += 4)
        if (std::memcmp(p, p + i, 4) != 0) return std::nullopt;
    std::uint32_t colour = 0;
    // Highest byte first, so p[0] ends up lowest: bytes 1, 2, 3, 255 give 0xFF030201.
    for (int k = 3; k >= 0; --k) colour = colour << 8 | p[k];
    return colour;
}

}  // namespace sc
