// Every picture the game draws rasterises at its design size and shrunk to the spawn size, and the
// subjects that float in space have a transparent border.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "desktop/Assets.h"
#include "platform/SvgImage.h"
#include "state/Cockpit.h"

using namespace sc;

namespace {

// Every picture key with the design size of a sprite that shows it (twips).
std::map<std::string, std::pair<float, float>> picturesOfTheGame() {
    Cockpit f;
    std::map<std::string, std::pair<float, float>> keys;
    for (Sprite* s : f.allSprites())
        if (!s->image.empty()) keys.emplace(s->image, std::make_pair(s->Width, s->Height));
    keys.emplace("icon", std::make_pair(256.0f * 15, 256.0f * 15));
    return keys;
}

// Cockpit pieces fill their rectangle; everything else floats in space.
const std::set<std::string> fillsItsRectangle = {"cockpit_upper", "cockpit_lower", "black_panel", "crosshair_v",
                                                 "crosshair_h",   "wall_a",        "wall_b",      "wall_c",
                                                 "wall_d",        "warning_lamp",  "phaser_beam", "icon",
                                                 "sight"};  // its cross runs to the edge of the aiming rectangle

struct Coverage {
    double opaque = 0;        // share of pixels with any alpha
    bool borderClear = true;  // the outermost ring of pixels is (almost) transparent
};

Coverage measure(const RgbaImage& img) {
    Coverage c;
    long lit = 0;
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x) {
            const int a = img.pixels[(static_cast<std::size_t>(y) * img.width + x) * 4 + 3];
            lit += a > 0;
            const bool edge = x == 0 || y == 0 || x == img.width - 1 || y == img.height - 1;
            if (edge && a > 24) c.borderClear = false;
        }
    c.opaque = static_cast<double>(lit) / (static_cast<double>(img.width) * img.height);
    return c;
}

}  // namespace

TEST(SvgPictures, everyPictureRendersAtDesignSizeAndAtSpawnSize) {
    const auto pictures = picturesOfTheGame();
    ASSERT_GE(pictures.size(), 30u);
    for (const auto& [key, size] : pictures) {
        SCOPED_TRACE(key);
        // Design size at 15 twips per pixel (capped, as the renderer caps textures).
        const int w = std::clamp(static_cast<int>(size.first / 15), 1, 2048);
        const int h = std::clamp(static_cast<int>(size.second / 15), 1, 2048);
        std::string error;
        RgbaImage full = rasteriseSvg(imagePath(key), w, h, &error);
        ASSERT_FALSE(full.empty()) << error;
        const Coverage c = measure(full);
        EXPECT_GT(c.opaque, 0.02) << "nothing drawn";
        if (!fillsItsRectangle.count(key)) {
            EXPECT_TRUE(c.borderClear) << "the subject touches its frame";
        }

        // 100 twips wide, the size a fighter or rock starts at far away.
        const int small = std::max(1, 100 / 15);
        const int smallH = std::max(1, static_cast<int>(small * size.second / size.first));
        RgbaImage tiny = rasteriseSvg(imagePath(key), small, smallH, &error);
        ASSERT_FALSE(tiny.empty()) << error;
        EXPECT_GT(measure(tiny).opaque, 0.0) << "vanishes when shrunk";
    }
}

TEST(SvgPictures, aMissingOrBrokenFileGivesAnEmptyImageNotACrash) {
    std::string error;
    EXPECT_TRUE(rasteriseSvg("/nonexistent/picture.svg", 10, 10, &error).empty());
    EXPECT_FALSE(error.empty());
    const std::string broken = ::testing::TempDir() + "broken.svg";
    FILE* f = std::fopen(broken.c_str(), "w");
    std::fputs("<svg xmlns='http://www.w3.org/2000/svg'><rect", f);
    std::fclose(f);
    EXPECT_TRUE(rasteriseSvg(broken, 10, 10, &error).empty());
}
