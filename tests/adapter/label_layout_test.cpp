// Every label reads in full at every screen shape: with the longest text it holds in play, no
// label's text lies under another label's or the button's box, or runs off the screen.
#include <gtest/gtest.h>
#include <imgui.h>

#include <string>
#include <vector>

#include "game/Form1.h"
#include "game/SpriteRoles.h"
#include "game/Game.h"
#include "platform/Assets.h"
#include "platform/LabelLayout.h"
#include "platform/PlayfieldView.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

struct Screen {
    int w, h;
};

bool overlaps(float a0, float a1, float b0, float b1) { return a0 < b1 && b0 < a1; }

class LabelLayoutTest : public ::testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        ASSERT_FALSE(fontPath(false).empty()) << "DejaVu Sans is not installed";
        const Screen s = GetParam();
        ppt = s.h / 11520.0f;
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        // Loaded as the game loads them for this display.
        fonts.regular = io.Fonts->AddFontFromFileTTF(fontPath(false).c_str(), 18 * 20 * ppt);
        fonts.bold = io.Fonts->AddFontFromFileTTF(fontPath(true).c_str(), 48 * 20 * ppt);
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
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
    Form1& f = game->window;
    const float screenW = game->ScreenW;
    const std::vector<std::string> statuses = {"R2D2 is not back from his last mission",
                                               "Entering Warp Speed. Lose 20 seconds", "Death star destoyed 500 points",
                                               "Can not enter warp at this time", ""};
    for (const std::string& status : statuses) {
        f.Label1.caption = "-99950";
        f.Label2.caption = "240  Shields  100";
        f.Label5.caption = status;
        f.Label3.Visible = true;
        std::vector<const Sprite*> labels = {&f.Label1, &f.Label2, &f.Label3, &f.Label5};
        const auto placed = placeLabels(labels, screenW, [&](const Sprite& s) { return labelTextWidth(s, fonts, ppt); });
        for (const LabelPlacement& p : placed) {
            if (!p.drawBox) continue;
            const Sprite& s = *p.label;
            const float textRight = p.left + labelTextWidth(s, fonts, ppt);
            SCOPED_TRACE(std::string(s.name) + " \"" + s.caption + "\" with status \"" + status + "\"");
            EXPECT_GE(p.left, 0);
            EXPECT_LE(textRight, screenW);
            EXPECT_LE(textRight, p.right) << "cut by its own box";
            for (const LabelPlacement& other : placed) {
                if (&other == &p || !other.drawBox || !overlaps(s.Top, s.Top + s.Height, other.label->Top,
                                                                other.label->Top + other.label->Height))
                    continue;
                // A transparent label (the big "Game Over") covers nothing.
                if (!other.label->opaqueBack) continue;
                EXPECT_FALSE(overlaps(p.left, textRight, other.left, other.right)) << "under " << other.label->name;
            }
            const Sprite& button = f.Command1;
            EXPECT_FALSE(overlaps(p.left, textRight, button.Left, button.Left + button.Width) &&
                         overlaps(s.Top, s.Top + s.Height, button.Top, button.Top + button.Height))
                << "under the Quit button";
        }
    }
}

TEST_P(LabelLayoutTest, anEmptyLabelShowsNothing) {
    Form1& f = game->window;
    f.Label5.caption.clear();
    f.Label2.caption = "106  Shields  100";
    const auto placed = placeLabels({&f.Label2, &f.Label5}, game->ScreenW,
                                    [&](const Sprite& s) { return labelTextWidth(s, fonts, ppt); });
    EXPECT_TRUE(placed[0].drawBox);
    EXPECT_FALSE(placed[1].drawBox);
}

TEST_P(LabelLayoutTest, gameOverHasItsLettersCentredOnTheCrosshair) {
    Form1& f = game->window;
    const InkBox ink = labelInk(gameOverLabel(f), fonts, ppt);
    // The letters' outlines, not the line: capitals without descenders fill about two thirds of
    // the line's height, below its top, and run about as far as the text's advance.
    const float lineTwips = gameOverLabel(f).fontPt * 20;
    EXPECT_NEAR(ink.bottom - ink.top, 0.66f * lineTwips, 0.06f * lineTwips);
    EXPECT_GT(ink.top, 0.1f * lineTwips);
    EXPECT_NEAR(ink.left, 0, 4 / ppt);
    EXPECT_NEAR(ink.right, labelTextWidth(gameOverLabel(f), fonts, ppt), 4 / ppt);
    const ScreenPoint sight = crosshairCentre(f);
    const CentredLabel c = centreLabelOn(gameOverLabel(f), sight.x, sight.y, ink);
    EXPECT_NEAR(c.textX + (ink.left + ink.right) / 2, sight.x, 0.5f / ppt);
    EXPECT_NEAR(c.textY + (ink.top + ink.bottom) / 2, sight.y, 0.5f / ppt);
    // Its box holds the letters, and the crosshair's crossing lies under the box it hides.
    EXPECT_LT(c.left, c.textX + ink.left);
    EXPECT_GT(c.right, c.textX + ink.right);
    EXPECT_LT(c.top, c.textY + ink.top);
    EXPECT_GT(c.bottom, c.textY + ink.bottom);
    EXPECT_GE(c.right - c.left, gameOverLabel(f).Width - 0.5f);
    EXPECT_GE(c.bottom - c.top, gameOverLabel(f).Height - 0.5f);
}

INSTANTIATE_TEST_SUITE_P(ScreenShapes, LabelLayoutTest,
                         ::testing::Values(Screen{1024, 768}, Screen{1280, 800}, Screen{1920, 1080}, Screen{2560, 1080}),
                         [](const auto& info) { return std::to_string(info.param.w) + "x" + std::to_string(info.param.h); });

}  // namespace
}  // namespace sc
