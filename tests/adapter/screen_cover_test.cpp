// Nothing behind a picture that hides the whole screen under one opaque colour is drawn; the game's
// black flicker panel, stretched over the screen, is such a picture (the playfield hands it no
// colour, as it dims behind it instead of drawing it).
#include <gtest/gtest.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "desktop/Assets.h"
#include "game/DrawOrder.h"
#include "game/MissionClock.h"
#include "platform/PanelPieces.h"
#include "platform/ScreenCover.h"
#include "platform/SvgImage.h"
#include "state/Cockpit.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

struct Screen {
    int w, h;
};

class FlickerPanelCoverTest : public ::testing::TestWithParam<Screen> {};

// The game's own pictures rasterised at the size the game asks for (their design size at this
// display's scale), judged by their pixels.
std::optional<std::uint32_t> rasterisedColour(const Sprite& s, Cockpit& design, float ppt) {
    for (const Sprite* d : design.allSprites()) {
        if (d->image != s.image) continue;
        const RgbaImage img = rasteriseSvg(imagePath(s.image), std::max(8, static_cast<int>(std::lround(d->Width * ppt))),
                                           std::max(8, static_cast<int>(std::lround(d->Height * ppt))));
        return solidColour(img);
    }
    return std::nullopt;
}

TEST_P(FlickerPanelCoverTest, theLightsOutPanelHidesAllBehindItAndOnlyThat) {
    const Screen screen = GetParam();
    const float ppt = screen.h / 11520.0f;
    fakes::FakeMachine machine(1, 11520.0f * screen.w / screen.h, 11520.0f);
    Game& g = machine.start();
    Cockpit& f = g.window;
    Cockpit design;
    auto colourOf = [&](const Sprite& s) { return rasterisedColour(s, design, ppt); };

    // Lit: the cockpit panels have more than one colour, nothing is hidden.
    std::vector<Sprite*> order = drawOrder(f);
    ScreenCover cover = findScreenCover(order, static_cast<float>(screen.w), static_cast<float>(screen.h), ppt, colourOf);
    EXPECT_EQ(cover.first, 0u);
    EXPECT_FALSE(cover.colour);

    // Lights out: the mission clock stretches the panel over the screen, and it shows.
    f.electricalDamaged = true;
    secondTick(g);
    f.blackoutPanel.Visible = true;
    order = drawOrder(f);
    cover = findScreenCover(order, static_cast<float>(screen.w), static_cast<float>(screen.h), ppt, colourOf);
    ASSERT_LT(cover.first, order.size());
    EXPECT_EQ(order[cover.first], &f.blackoutPanel);
    EXPECT_EQ(cover.colour, std::optional<std::uint32_t>(IM_COL32(0, 0, 0, 255)));
    // The cockpit and the labels go under it; the asteroid lamp, brought in front of it, still shows.
    auto at = [&](const Sprite& s) { return std::find(order.begin(), order.end(), &s) - order.begin(); };
    EXPECT_LT(at(f.upperPanel), at(f.blackoutPanel));
    EXPECT_LT(at(f.lowerPanel), at(f.blackoutPanel));
    EXPECT_LT(at(f.scoreLabel), at(f.blackoutPanel));
    EXPECT_GT(at(f.asteroidWarningLamp), at(f.blackoutPanel));
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, FlickerPanelCoverTest,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.w) + "x" + std::to_string(info.param.h);
                         });

// Sprites on a 100 x 50 pixel display at one pixel a twip; pictures named "solid" are one colour.
Sprite picture(float left, float top, float w, float h, const char* image = "solid", bool visible = true) {
    Sprite s;
    s.kind = SpriteKind::Picture;
    s.Left = left, s.Top = top, s.Width = w, s.Height = h;
    s.image = image;
    s.Visible = visible;
    return s;
}

std::size_t coverIndex(std::vector<Sprite> sprites) {
    std::vector<Sprite*> order;
    for (Sprite& s : sprites) order.push_back(&s);
    const ScreenCover c = findScreenCover(order, 100, 50, 1, [](const Sprite& s) {
        return s.image == "solid" ? std::optional<std::uint32_t>(IM_COL32(10, 20, 30, 255)) : std::nullopt;
    });
    if (!c.colour) {
        EXPECT_EQ(c.first, 0u);
    }
    return c.colour ? c.first : 99;
}

TEST(ScreenCoverTest, onlyAVisibleOneColourPictureOverEveryPixelCovers) {
    const Sprite back = picture(10, 10, 20, 20, "other");
    EXPECT_EQ(coverIndex({back, picture(0, 0, 100, 50)}), 1u);
    EXPECT_EQ(coverIndex({back, picture(-5, -5, 110, 60), back}), 1u) << "larger than the screen";
    EXPECT_EQ(coverIndex({picture(0, 0, 100, 50), back, picture(0, 0, 100, 50), back}), 2u) << "the front-most";
    EXPECT_EQ(coverIndex({back, picture(0.4f, 0.4f, 99.2f, 49.2f)}), 1u) << "every pixel centre covered";
    EXPECT_EQ(coverIndex({back, picture(0, 0, 99, 50)}), 99u) << "a column short";
    EXPECT_EQ(coverIndex({back, picture(0, 1, 100, 49)}), 99u) << "a row short";
    EXPECT_EQ(coverIndex({back, picture(0, 0, 100, 50, "other")}), 99u) << "more than one colour";
    EXPECT_EQ(coverIndex({back, picture(0, 0, 100, 50, "solid", false)}), 99u) << "hidden";
    Sprite label = picture(0, 0, 100, 50);
    label.kind = SpriteKind::Label;
    EXPECT_EQ(coverIndex({back, label}), 99u) << "not a picture";
}

TEST(SolidColourTest, onlyAnImageAllOfOneOpaqueColourHasOne) {
    RgbaImage img;
    img.width = 3, img.height = 2;
    for (int i = 0; i < 6; ++i) img.pixels.insert(img.pixels.end(), {10, 20, 30, 255});
    EXPECT_EQ(solidColour(img), std::optional<std::uint32_t>(IM_COL32(10, 20, 30, 255)));
    img.pixels[5 * 4 + 1] = 21;
    EXPECT_FALSE(solidColour(img)) << "one pixel differs";
    img.pixels[5 * 4 + 1] = 20;
    for (int i = 0; i < 6; ++i) img.pixels[i * 4 + 3] = 254;
    EXPECT_FALSE(solidColour(img)) << "translucent";
    EXPECT_FALSE(solidColour(RgbaImage{}));
}

}  // namespace
}  // namespace sc
