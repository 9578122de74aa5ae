// Every label reads in full at every screen shape: with the longest text it holds in play, no
// label's text lies under another label's or the button's box, or runs off the screen.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "desktop/Assets.h"
#include "platform/LabelLayout.h"
#include "platform/PlayfieldView.h"
#include "state/Cockpit.h"
#include "state/Game.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

// Starts a fake game at one screen size, measures the cockpit's labels with the real fonts and
// checks the rectangles the layout code returns. The fixture turns the pixel size into twips and
// loads the fonts into an ImGui context; the tests set captions, call placeLabels or centreLabelOn
// and compare edges, and no frame is drawn. Positions stay in twips, and ppt is the factor between
// them and font pixels, so loading and measuring must use the same value.
struct Screen {
    int w, h;
};

// Touching edges do not count: 0..10 and 10..20 compare 10 < 10 and give false, while 0..11 and
// 10..20 overlap.
bool overlaps(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

class LabelLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ASSERT_FALSE(fontPath(false).empty()) << "DejaVu Sans is not installed";
        const Screen s = GetParam();
        // Pixels per twip, with 11520 twips to the height of each screen: 768 pixels give 0.0667,
        // so an 18 pt font of 360 twips loads at 24 pixels.
        ppt = s.h / 11520.0f;
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Loaded as the game loads them for this display.
        fonts.regular = io.Fonts->AddFontFromFileTTF(fontPath(false).c_str(), 18 * 20 * ppt);
        fonts.bold = io.Fonts->AddFontFromFileTTF(fontPath(true).c_str(), 48 * 20 * ppt);
        unsigned char* pixels;
        int w, h;
        // Asking for the pixels builds the font atlas; until then the fonts have no glyph widths
        // to measure.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
        // The width follows the screen's shape at a fixed height: 1024x768 gives 15360 twips and
        // 1920x1080 gives 20480.
        machine = std::make_unique<fakes::FakeMachine>(1, 11520.0f * s.w / s.h, 11520.0f);
        game = &machine->start();
    }
    void TearDown() override {
        machine.reset();
        ImGui::DestroyContext();
    }

    float ppt = 1;
    LabelFonts fonts;
    std::unique_ptr<fakes::FakeMachine> machine;
    Game* game = nullptr;
};

TEST_P(LabelLayoutTest, theLongestTextsInPlayAreNeitherCoveredNorCut) {
    Cockpit& f = game->window;
    const float screenW = game->ScreenW;
    const std::vector<std::string> statuses = {"R2D2 is not back from his last mission",
                                               "Entering Warp Speed. Lose 20 seconds", "Death star destoyed 500 points",
                                               "Can not enter warp at this time", ""};
    for (const std::string& status : statuses) {
        f.scoreLabel.caption = "-99950";
        f.clockLabel.caption = "240  Shields  100";
        f.statusLabel.caption = status;
        f.gameOverLabel.Visible = true;
        std::vector<const Sprite*> labels = {&f.scoreLabel, &f.clockLabel, &f.gameOverLabel, &f.statusLabel};
        const auto placed = placeLabels(labels, screenW, [&](const Sprite& s) { return labelTextWidth(s, fonts, ppt); });
        for (const LabelPlacement& p : placed) {
            // A label without a box shows nothing, as the status does when its caption is empty,
            // so it cannot be cut or covered.
            if (!p.drawBox) continue;
            const Sprite& s = *p.label;
            const float textRight = p.left + labelTextWidth(s, fonts, ppt);
            SCOPED_TRACE(std::string(s.name) + " \"" + s.caption + "\" with status \"" + status + "\"");
            EXPECT_GE(p.left, 0);
            EXPECT_LE(textRight, screenW);
            EXPECT_LE(textRight, p.right) << "cut by its own box";
            for (const LabelPlacement& other : placed) {
                // Only labels that share some height can cover each other, so the rest are
                // skipped. The address test leaves out the label itself, which is why both loops
                // take references into placed.
                if (&other == &p || !other.drawBox || !overlaps(s.Top, s.Top + s.Height, other.label->Top,
                                                                other.label->Top + other.label->Height))
                    continue;
                // A transparent label (the big "Game Over") covers nothing.
                if (!other.label->opaqueBack) continue;
                EXPECT_FALSE(overlaps(p.left, textRight, other.left, other.right)) << "under " << other.label->name;
            }
            const Sprite& button = f.quitButton;
            EXPECT_FALSE(overlaps(p.left, textRight, button.Left, button.Left + button.Width) &&
                         overlaps(s.Top, s.Top + s.Height, button.Top, button.Top + button.Height))
                << "under the Quit button";
        }
    }
}

TEST_P(LabelLayoutTest, anEmptyLabelShowsNothing) {
    Cockpit& f = game->window;
    f.statusLabel.caption.clear();
    f.clockLabel.caption = "106  Shields  100";
    const auto placed = placeLabels({&f.clockLabel, &f.statusLabel}, game->ScreenW,
                                    [&](const Sprite& s) { return labelTextWidth(s, fonts, ppt); });
    EXPECT_TRUE(placed[0].drawBox);
    EXPECT_FALSE(placed[1].drawBox);
}

TEST_P(LabelLayoutTest, gameOverHasItsLettersCentredOnTheCrosshair) {
    Cockpit& f = game->window;
    const InkBox ink = labelInk(f.gameOverLabel, fonts, ppt);
    // The letters' outlines, not the line: capitals without descenders fill about two thirds of
    // the line's height, below its top, and run about as far as the text's advance.
    const float lineTwips = f.gameOverLabel.fontPt * 20;
    EXPECT_NEAR(ink.bottom - ink.top, 0.66f * lineTwips, 0.06f * lineTwips);
    EXPECT_GT(ink.top, 0.1f * lineTwips);
    // Four pixels of slack, turned into twips: 60 on a screen 768 pixels high.
    EXPECT_NEAR(ink.left, 0, 4 / ppt);
    EXPECT_NEAR(ink.right, labelTextWidth(f.gameOverLabel, fonts, ppt), 4 / ppt);
    const ScreenPoint sight = crosshairCentre(f);
    const CentredLabel c = centreLabelOn(f.gameOverLabel, sight.x, sight.y, ink);
    // The ink box is measured from the text's origin, so textX plus its middle is where the
    // letters' middle lands, here within half a pixel of the crosshair.
    EXPECT_NEAR(c.textX + (ink.left + ink.right) / 2, sight.x, 0.5f / ppt);
    EXPECT_NEAR(c.textY + (ink.top + ink.bottom) / 2, sight.y, 0.5f / ppt);
    // Its box holds the letters, and the crosshair's crossing lies under the box it hides.
    EXPECT_LT(c.left, c.textX + ink.left);
    EXPECT_GT(c.right, c.textX + ink.right);
    EXPECT_LT(c.top, c.textY + ink.top);
    EXPECT_GT(c.bottom, c.textY + ink.bottom);
    // The box may grow to hold the letters but not shrink below the label's own size; the half
    // twip absorbs float rounding.
    EXPECT_GE(c.right - c.left, f.gameOverLabel.Width - 0.5f);
    EXPECT_GE(c.bottom - c.top, f.gameOverLabel.Height - 0.5f);
}

// The name suffix, such as 1024x768, is joined with an x because test names take only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(ScreenShapes, LabelLayoutTest,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}, Screen{2560, 1080}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace sc
