/*
 * Scales a picture's size by a factor, case by case, and checks that an impossible size stops the
 * work without an error, leaving whatever was done before it.
 */
#include <gtest/gtest.h>

#include <string>

#include "state/ScalePicture.h"
#include "state/Sprite.h"

namespace sc {
namespace {

struct ScaleCase {
    const char* name;
    float width, height;
    double factor;
    float expectedWidth, expectedHeight;
};
// GoogleTest calls this to show a failing case by name instead of by its bytes.
void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }

class ScalePictureTest : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScalePictureTest, ScalesWidthThenHeightAndStopsQuietlyAtASizeThatCannotBe) {
    const ScaleCase& c = GetParam();
    Sprite picture;
    picture.kind = SpriteKind::Picture;
    picture.image = "asteroid";
    picture.Width = c.width;
    picture.Height = c.height;

    scalePicture(picture, c.factor);

    EXPECT_EQ(picture.Width, c.expectedWidth);
    EXPECT_EQ(picture.Height, c.expectedHeight);
    EXPECT_EQ(picture.image, "asteroid") << "the original image is always the one drawn";
}

// Width comes first, so a failed width leaves both sides alone, while a height overflowing at 3e38
// * 2 leaves the width already at 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScalePictureTest,
    ::testing::Values(
        // Fractional twips are kept, not rounded to pixels.
        ScaleCase{"Approaching", 1000, 700, 1.025, 1025, 717.5f},
        ScaleCase{"WidthTooLarge", 3e38f, 10, 2.0, 3e38f, 10},
        ScaleCase{"HeightTooLarge", 10, 3e38f, 2.0, 20, 3e38f},
        ScaleCase{"NegativeFactor", 10, 10, -1.0, 10, 10}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace sc
