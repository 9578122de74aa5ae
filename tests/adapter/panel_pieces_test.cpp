// The cockpit panels are drawn in pieces by their alpha: the pieces tile the panel (every pixel in
// exactly one), each is of the kind its pixels are, and drawn on the GPU they give the very pixels
// the whole panel gives.
#include <gtest/gtest.h>

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <SDL_opengl.h>
#include <SDL_opengl_glext.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/Assets.h"
#include "platform/PanelCopy.h"
#include "platform/PanelPieces.h"
#include "platform/PlayfieldView.h"
#include "platform/SvgImage.h"
#include "platform/TextureCache.h"
#include "tests/adapter/gl_drawing_fixture.h"

using namespace sc;

namespace {

// One row of alpha a string: '.' clear, '#' opaque, '+' half.
RgbaImage alphaImage(const std::vector<std::string>& rows) {
    RgbaImage img;
    img.height = static_cast<int>(rows.size());
    img.width = static_cast<int>(rows[0].size());
    img.pixels.assign(static_cast<std::size_t>(img.width) * img.height * 4, 200);
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const char c = rows[y][x];
            img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3] = c == '.' ? 0 : c == '#' ? 255 : 128;
        }
    return img;
}

int alphaAt(const RgbaImage& img, int x, int y) { return img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3]; }

// The kind a cell of the image should be given, worked out from scratch.
PieceKind cellKind(const RgbaImage& img, int cx, int cy, int cell) {
    int lo = 255, hi = 0;
    for (int y = cy * cell; y < std::min(img.height, (cy + 1) * cell); ++y)
        for (int x = cx * cell; x < std::min(img.width, (cx + 1) * cell); ++x) {
            lo = std::min(lo, alphaAt(img, x, y));
            hi = std::max(hi, alphaAt(img, x, y));
        }
    if (lo == 255) return PieceKind::Opaque;
    if (hi == 0) return PieceKind::Clear;
    return PieceKind::Translucent;
}

// Every pixel in exactly one piece, of the kind its cell is.
void expectTiling(const RgbaImage& img, const std::vector<PanelPiece>& pieces, int cell) {
    std::vector<int> covered(static_cast<std::size_t>(img.width) * img.height, 0);
    std::vector<PieceKind> kindOf(covered.size());
    for (const PanelPiece& p : pieces) {
        ASSERT_GT(p.w, 0);
        ASSERT_GT(p.h, 0);
        ASSERT_TRUE(p.x >= 0 && p.y >= 0 && p.x + p.w <= img.width && p.y + p.h <= img.height)
            << "piece " << p.x << "," << p.y << " " << p.w << "x" << p.h << " outside the image";
        for (int y = p.y; y < p.y + p.h; ++y)
            for (int x = p.x; x < p.x + p.w; ++x) {
                ++covered[static_cast<std::size_t>(y) * img.width + x];
                kindOf[static_cast<std::size_t>(y) * img.width + x] = p.kind;
            }
    }
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * img.width + x;
            ASSERT_EQ(covered[i], 1) << "pixel " << x << "," << y;
            ASSERT_EQ(kindOf[i], cellKind(img, x / cell, y / cell, cell)) << "pixel " << x << "," << y;
        }
}

struct Fixture {
    const char* name;
    std::vector<std::string> rows;
    int cell;
    std::size_t pieces;  // bands of one kind merged as far as they go
};

const Fixture fixtures[] = {
    {"all opaque is one piece", {"####", "####", "####"}, 1, 1},
    {"all clear is one piece", {"...", "..."}, 2, 1},
    {"an opaque body in a translucent rim",
     {"++++++", "+####+", "+####+", "++++++"}, 1, 5},  // top band, left, body, right, bottom band
    {"clear corners round a panel", {"..##..", ".####.", "######"}, 1, 7},
    {"a cell with clear and opaque pixels is translucent", {"#.##", "####"}, 2, 2},
    {"cells cut short at the right and bottom edges", {"#####", "#####", "#####"}, 2, 1},
    {"a band of one kind runs across rows of cells", {"##..", "##..", "##..", "##.."}, 2, 2},
    {"a run that changes kind ends its band, one that stays goes on", {"##..", "##..", "#...", "...."}, 2, 3},
};

TEST(PanelPieces, piecesTileTheImageAndTakeTheKindOfTheirPixels) {
    for (const Fixture& f : fixtures) {
        SCOPED_TRACE(f.name);
        const RgbaImage img = alphaImage(f.rows);
        const std::vector<PanelPiece> pieces = splitByAlpha(img, f.cell);
        expectTiling(img, pieces, f.cell);
        EXPECT_EQ(pieces.size(), f.pieces);
    }
}

// The panels as the game rasterises them at two screen heights: a handful of pieces, most of the
// panel's area opaque, so blending is off over most of it.
TEST(PanelPieces, theCockpitPanelsComeOutInAFewPiecesMostlyOpaque) {
    for (const char* key : {"cockpit_upper", "cockpit_lower"})
        for (float ppt : {768 / 11520.0f, 1080 / 11520.0f}) {
            SCOPED_TRACE(std::string(key) + " at " + std::to_string(ppt));
            const float w = key == std::string("cockpit_upper") ? 23595 : 23505;
            const float h = key == std::string("cockpit_upper") ? 3495 : 5205;
            const RgbaImage img = rasteriseSvg(imagePath(key), std::min(2048, static_cast<int>(w * ppt)),
                                               static_cast<int>(h * ppt));
            ASSERT_FALSE(img.empty());
            const std::vector<PanelPiece> pieces = splitByAlpha(img);
            expectTiling(img, pieces, 16);
            long opaque = 0;
            for (const PanelPiece& p : pieces)
                if (p.kind == PieceKind::Opaque) opaque += static_cast<long>(p.w) * p.h;
            EXPECT_GT(opaque, static_cast<long>(img.width) * img.height / 2);
            EXPECT_LT(pieces.size(), 400u);
        }
}

// A busy background (blending over it shows), the picture over it, and what came out.
class PanelDrawing : public GlDrawing {
protected:
    std::vector<std::uint8_t> drawPanel(const Texture& t, ImVec2 a, ImVec2 b) {
        return draw([&](ImDrawList* dl) {
            for (int i = 0; i < 8; ++i)
                dl->AddRectFilled(ImVec2(i * 50.0f, 0), ImVec2(i * 50.0f + 50, H),
                                  IM_COL32(30 * i, 255 - 30 * i, (i * 90) % 256, 255));
            drawPicture(dl, t, a, b);
            // Drawn after the picture with the backend's own state: blending must be back on.
            dl->AddRectFilled(ImVec2(0, 0), ImVec2(W, 20), IM_COL32(255, 255, 255, 100));
        });
    }
};

TEST_F(PanelDrawing, aPanelDrawnInPiecesLooksExactlyAsDrawnWhole) {
    // The lower panel as a small picture, and a made-up one with clear holes and a soft rim.
    std::vector<std::pair<std::string, RgbaImage>> pictures;
    pictures.emplace_back("cockpit_lower", rasteriseSvg(imagePath("cockpit_lower"), 360, 80));
    RgbaImage made = alphaImage(std::vector<std::string>(50, std::string(12, '+') + std::string(60, '#') +
                                                                 std::string(10, '.') + std::string(40, '#') +
                                                                 std::string(8, '+')));
    for (std::size_t i = 0; i < made.pixels.size(); i += 4) made.pixels[i] = static_cast<std::uint8_t>(i * 7);
    pictures.emplace_back("made-up", made);
    struct Placement {
        const char* name;
        ImVec2 a, b;
    };
    for (auto& [name, img] : pictures) {
        ASSERT_FALSE(img.empty()) << name;
        const Placement placements[] = {
            {"at its own size", ImVec2(10, 30), ImVec2(10.0f + img.width, 30.0f + img.height)},
            {"off the pixel grid", ImVec2(10.5f, 30.25f), ImVec2(10.5f + img.width, 30.25f + img.height)},
            {"a fraction of a pixel off its size", ImVec2(4.7f, 21.5f), ImVec2(5.1f + img.width, 21.9f + img.height)},
            // As the panels are on a narrow screen.
            {"past the window's edges", ImVec2(-40, -10), ImVec2(-40.0f + img.width, -10.0f + img.height)},
        };
        Texture pieces = makeTexture(img, true);
        pieces.pieces = splitByAlpha(img);
        ASSERT_GT(pieces.pieces.size(), 1u) << name;
        Texture whole = pieces;
        whole.pieces.clear();
        // The opaque body copied rather than drawn, as the game's panels are.
        Texture copied = makeCopyableTexture(img, pieces.pieces);
        ASSERT_NE(copied.framebuffer, 0u) << name;
        for (const Placement& p : placements) {
            for (const Texture* t : {&pieces, &copied}) {
                SCOPED_TRACE(name + " " + p.name + (t == &copied ? ", body copied" : ", body drawn"));
                const std::vector<std::uint8_t> expected = drawPanel(whole, p.a, p.b);
                const std::vector<std::uint8_t> got = drawPanel(*t, p.a, p.b);
                std::size_t differ = 0, first = got.size();
                for (std::size_t i = 0; i < got.size(); ++i)
                    if (got[i] != expected[i]) ++differ, first = std::min(first, i);
                EXPECT_EQ(differ, 0u) << "first at pixel " << (first / 4) % W << "," << H - 1 - (first / 4) / W;
            }
        }
        glDeleteTextures(1, &pieces.id);
        glDeleteFramebuffers(1, &copied.framebuffer);
        glDeleteTextures(1, &copied.id);
    }
}

}  // namespace
