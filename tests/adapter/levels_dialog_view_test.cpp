// The "Set Levels" view driven with a scripted pointer through ImGui frames (no renderer needed).
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "audio/Form2.h"
#include "audio/LevelsDialog.h"
#include "platform/Views.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

class LevelsDialogViewTest : public ::testing::Test {
protected:
    static constexpr float displayH = 768, twip = displayH / 11520;

    void SetUp() override {
        for (const char* f : {"shotgun.wav", "explosion1.wav", "rpg.wav", "starwars.wav", "rpg1.wav", "Phaserxx.wav",
                              "cantina.wav", "r2d2.wav"}) {
            machine.writeFile(f, "RIFF");
        }
        game = &machine.start();
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(1024, displayH);
        io.DeltaTime = 1.0f / 60;
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    void frame(ImVec2 mouse, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        drawLevelsDialog(*game, twip);
        ImGui::Render();
    }
    // The screen point of a place in the dialog's client area, in twips.
    ImVec2 client(float left, float top) {
        ImGuiWindow* w = ImGui::FindWindowByName("Set Levels");
        return ImVec2(w->Pos.x + left * twip, w->Pos.y + w->TitleBarHeight() + top * twip);
    }
    void click(ImVec2 at) {
        frame(at, false);
        frame(at, true);
        frame(at, false);
    }

    fakes::FakeMachine machine;
    Game* game = nullptr;
};

TEST_F(LevelsDialogViewTest, ClientAreaHasTheDialogSizeAndNothingIsDrawnWhileClosed) {
    frame(ImVec2(0, 0), false);
    EXPECT_EQ(ImGui::FindWindowByName("Set Levels"), nullptr);

    SetV_Click(*game);
    frame(ImVec2(0, 0), false);
    frame(ImVec2(0, 0), false);
    ImGuiWindow* w = ImGui::FindWindowByName("Set Levels");
    ASSERT_NE(w, nullptr);
    EXPECT_NEAR(w->Size.x, levelsDialogWidth * twip, 1);
    EXPECT_NEAR(w->Size.y - w->TitleBarHeight(), levelsDialogHeight * twip, 1);
}

TEST_F(LevelsDialogViewTest, DraggingTheGunsBarToTheBottomSetsAllFourGunsAndTheLevel) {
    SetV_Click(*game);
    frame(ImVec2(0, 0), false);
    frame(ImVec2(0, 0), false);
    machine.sound.log.clear();

    const LevelBar& guns = levelBars[2];
    const ImVec2 top = client(guns.left + barWidth / 2, barTop + 10);
    const ImVec2 below = client(guns.left + barWidth / 2, barTop + barHeight + 600);
    frame(top, false);
    frame(top, true);
    for (int step = 1; step <= 5; ++step) {
        frame(ImVec2(top.x, top.y + (below.y - top.y) * step / 5), true);
    }
    frame(below, false);

    EXPECT_EQ(game->g.levels.levelGuns, -4000);
    EXPECT_EQ(game->form2.VScroll[2], -4000);
    for (const auto& b : {0, 1, 2, 3}) EXPECT_EQ(machine.sound.buffers[static_cast<std::size_t>(b)].volume, -4000);
    EXPECT_EQ(std::count(machine.sound.log.end() - 4, machine.sound.log.end(), "volume 0 -4000"), 1);
    EXPECT_EQ(game->g.levels.levelTheme, -2000) << "only the dragged bar changes";
}

TEST_F(LevelsDialogViewTest, CloseButtonClosesAndUnpauses) {
    SetV_Click(*game);
    frame(ImVec2(0, 0), false);
    frame(ImVec2(0, 0), false);
    ASSERT_TRUE(game->g.paused);
    click(client(closeLeft + closeWidth / 2, closeTop + closeHeight / 2));
    EXPECT_FALSE(game->form2.Visible);
    EXPECT_FALSE(game->g.paused);
}

TEST_F(LevelsDialogViewTest, DrawingALevelOutsideItsBarLeavesTheLevelAlone) {
    game->g.levels.levelTheme = 500;
    game->g.levels.levelCantina = -9000;
    SetV_Click(*game);
    machine.sound.log.clear();
    for (int i = 0; i < 5; ++i) frame(ImVec2(0, 0), false);
    EXPECT_EQ(game->g.levels.levelTheme, 500);
    EXPECT_EQ(game->g.levels.levelCantina, -9000);
    EXPECT_TRUE(machine.sound.log.empty());
}

}  // namespace
}  // namespace sc
