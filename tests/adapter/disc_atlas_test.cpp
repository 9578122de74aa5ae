// Filled discs and ellipses drawn from the font atlas land where and as big as the shape asked
// for, with a soft edge, at every size the cockpit and the starfield use, and past the biggest
// disc the atlas holds.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/DiscAtlas.h"
#include "tests/adapter/gl_drawing_fixture.h"

using namespace sc;

namespace {

class DiscDrawing : public GlDrawing {
protected:
    void SetUp() override {
        GlDrawing::SetUp();
        ImGuiIO& io = ImGui::GetIO();
        io.Fonts->AddFontDefault();
        addDiscsToFontAtlas(*io.Fonts);
        ASSERT_TRUE(ImGui_ImplOpenGL3_CreateDeviceObjects());
    }
};

TEST_F(DiscDrawing, anEllipseCoversItsShapeAndNothingElse) {
    struct Case {
        float cx, cy, rx, ry;
    };
    const Case cases[] = {
        {50, 50, 2.5f, 2.5f},  // a small lamp's hot centre
        {100, 80, 6, 6},        // a needle's hub
        {200, 80, 15.5f, 15.5f},
        {120, 80, 40, 22},      // an ellipse
        {300, 80, 63, 63},      // the biggest disc
        {200, 80, 70, 50},      // bigger than any disc: drawn with polygons
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.rx) + " x " + std::to_string(c.ry));
        const std::vector<std::uint8_t> px = draw([&](ImDrawList* dl) {
            addFilledEllipse(dl, ImVec2(c.cx - c.rx, c.cy - c.ry), ImVec2(c.cx + c.rx, c.cy + c.ry),
                             IM_COL32(255, 255, 255, 255));
        });
        double covered = 0;
        int wrongInside = 0, wrongOutside = 0;
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) {
                const int value = px[(static_cast<std::size_t>(H - 1 - y) * W + x) * 4];
                covered += value / 255.0;
                // How far out the pixel's centre is, in pixels, near enough at the edge.
                const float nx = (x + 0.5f - c.cx) / c.rx, ny = (y + 0.5f - c.cy) / c.ry;
                const float out = (std::sqrt(nx * nx + ny * ny) - 1) * std::min(c.rx, c.ry);
                if (out < -1.5f && value < 250) ++wrongInside;
                if (out > 1.5f && value > 5) ++wrongOutside;
            }
        EXPECT_EQ(wrongInside, 0);
        EXPECT_EQ(wrongOutside, 0);
        const double area = 3.14159265 * c.rx * c.ry;
        EXPECT_NEAR(covered, area, 0.06 * area + 2);
    }
}

}  // namespace
