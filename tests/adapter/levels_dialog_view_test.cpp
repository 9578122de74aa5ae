// The "Set Levels" view driven with a scripted pointer through ImGui frames (no renderer needed).
#include <SDL_keycode.h>
#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <algorithm>
#include <string>

#include "audio/adapter/LevelsDialogView.h"
#include "desktop/KeyTaps.h"
#include "game/LevelsDialog.h"
#include "state/LevelReading.h"
#include "state/LevelsDialogState.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

// Draws the dialog in ImGui frames and checks what pointer and key input do to the game's levels,
// the bars and the fake sound device. Input goes through frame(), which sets the mouse, starts the
// key-tap frame and draws the dialog; click() and tap() are built on it. A test opens the dialog
// before it asks client() for a screen point, because that point is worked out from the window an
// earlier frame made. Sound calls are read back from the fake machine's log, cleared where only
// later calls should count.
class LevelsDialogViewTest : public ::testing::Test {
protected:
    // Pixels per twip: 768 / 11520 is about 0.0667. The dialog may be drawn larger than this, so
    // places inside it use levelsDialogScale instead.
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
        // With no renderer to do it, this call builds the font atlas that NewFrame needs.
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    void frame(ImVec2 mouse, bool down) {
        ImGuiIO& io = ImGui::GetIO();
        io.MousePos = mouse;
        io.MouseDown[0] = down;
        ImGui::NewFrame();
        startKeyTapFrame();
        drawLevelsDialog(*game, twip);
        ImGui::Render();
    }
    // The screen point of a place in the dialog's client area, in twips.
    ImVec2 client(float left, float top) {
        // Gives null until the dialog has been drawn once, so the dialog has to be open and drawn
        // before this is called.
        ImGuiWindow* w = ImGui::FindWindowByName("Set Levels");
        const float s = levelsDialogScale(twip);
        return ImVec2(w->Pos.x + left * s, w->Pos.y + w->TitleBarHeight() + top * s);
    }
    void open() {
        setVolumesClicked(*game);
        frame(ImVec2(0, 0), false);
        // A second frame lets ImGui settle the new window's size and place before points are
        // worked out from it.
        frame(ImVec2(0, 0), false);
    }
    // A key tapped between two frames.
    void tap(int key) {
        recordKeyTap(key);
        frame(ImGui::GetIO().MousePos, false);
    }
    void click(ImVec2 at) {
        // ImGui sees a press and a release as changes between frames, so hovering, pressing and
        // letting go take a frame each.
        frame(at, false);
        frame(at, true);
        frame(at, false);
    }

    fakes::FakeMachine machine;
    Game* game = nullptr;
};

TEST_F(LevelsDialogViewTest, TheDialogKeepsItsShapeAndEveryCaptionFitsItsLabel) {
    frame(ImVec2(0, 0), false);
    EXPECT_EQ(ImGui::FindWindowByName("Set Levels"), nullptr) << "nothing is drawn while closed";

    open();
    ImGuiWindow* w = ImGui::FindWindowByName("Set Levels");
    ASSERT_NE(w, nullptr);
    const float s = levelsDialogScale(twip);
    EXPECT_GE(s, twip);
    EXPECT_NEAR(w->Size.x, levelsDialogWidth * s, 1);
    for (const LevelBar& bar : levelBars) EXPECT_LE(ImGui::CalcTextSize(bar.caption).x, bar.labelWidth * s) << bar.caption;
    // The readings under neighbouring bars (600 twips apart at the closest) never run into each other.
    for (const LevelBar& bar : levelBars)
        for (int value : {bar.top, bar.bottom, bar.bottom + 3, -9005})
            EXPECT_LT(ImGui::CalcTextSize(levelReading(bar.scale, value).c_str()).x, 600 * s) << bar.caption << " " << value;
}

TEST_F(LevelsDialogViewTest, ArrowsStepTheClickedBarByOneAndPageKeysByALargeStep) {
    open();
    struct Case {
        int bar;  // 0-based
        int key, taps;
        int louder;  // how much louder the bar ends than where the click left it
    };
    const Case cases[] = {
        {0, SDLK_DOWN, 3, -3}, {0, SDLK_UP, 1, 1}, {0, SDLK_PAGEDOWN, 2, -200}, {2, SDLK_PAGEUP, 1, 100},
        {7, SDLK_DOWN, 1, -1}, {7, SDLK_PAGEDOWN, 1, -10},  // Computer runs 0..100, loudest at the top
    };
    for (const Case& c : cases) {
        const LevelBar& bar = levelBars[static_cast<std::size_t>(c.bar)];
        SCOPED_TRACE(bar.caption);
        // The click gives the bar the keys (and moves it to the middle of its track).
        click(client(bar.left + barWidth / 2, barTop + barHeight / 2));
        // Read back after the click rather than computed, so the case checks only what the keys
        // add.
        const int start = game->levelsDialog.bars[c.bar];
        for (int i = 0; i < c.taps; ++i) tap(c.key);
        // Turns "louder" into a change of value. A bar whose top value is the smaller one gets -1,
        // so 100 louder lowers its value by 100.
        const int sign = bar.top > bar.bottom ? 1 : -1;
        EXPECT_EQ(game->levelsDialog.bars[c.bar], start + sign * c.louder);
        EXPECT_EQ(game->globals.levels.*bar.level, game->levelsDialog.bars[c.bar])
            << "the level follows the bar at once";
    }
    // Held against the loud end, it stays there.
    click(client(levelBars[0].left + barWidth / 2, barTop + barHeight / 2));
    // Thirty steps of 100 make 3000, which has to carry the bar from the middle of its track past
    // the top.
    for (int i = 0; i < 30; ++i) tap(SDLK_PAGEUP);
    EXPECT_EQ(game->levelsDialog.bars[0], levelBars[0].top);
}

TEST_F(LevelsDialogViewTest, TapsThatLandInOneFrameStepInTheOrderTheyCame) {
    // A slow frame gathers several taps: Page Downs that reach the quiet end and the Ups after
    // them must leave the bar three above the end, as they would one frame each.
    open();
    const LevelBar& guns = levelBars[2];
    click(client(guns.left + barWidth / 2, barTop + barHeight - 20));
    ASSERT_LT(game->levelsDialog.bars[2] - guns.bottom, 500) << "the click left the bar within five Page Downs of its end";
    for (int key : {SDLK_PAGEDOWN, SDLK_PAGEDOWN, SDLK_PAGEDOWN, SDLK_PAGEDOWN, SDLK_PAGEDOWN, SDLK_UP, SDLK_UP, SDLK_x, SDLK_UP})
        recordKeyTap(key);
    frame(ImGui::GetIO().MousePos, false);
    EXPECT_EQ(game->levelsDialog.bars[2], guns.bottom + 3);
    EXPECT_EQ(game->globals.levels.levelGuns, guns.bottom + 3);
}

TEST_F(LevelsDialogViewTest, DraggingTheGunsBarToTheBottomSetsAllFourGunsAndTheLevel) {
    open();
    machine.sound.log.clear();

    const LevelBar& guns = levelBars[2];
    const ImVec2 top = client(guns.left + barWidth / 2, barTop + 10);
    // Ends 600 twips below the track, so the bar has to stop at its lowest value instead of
    // following the pointer.
    const ImVec2 below = client(guns.left + barWidth / 2, barTop + barHeight + 600);
    frame(top, false);
    frame(top, true);
    for (int step = 1; step <= 5; ++step) {
        // The button stays down through five equal moves, the fifth ending at below, so the
        // release that follows adds no move of its own.
        frame(ImVec2(top.x, top.y + (below.y - top.y) * step / 5), true);
    }
    frame(below, false);

    EXPECT_EQ(game->globals.levels.levelGuns, -4000);
    EXPECT_EQ(game->levelsDialog.bars[2], -4000);
    for (const auto& b : {0, 1, 2, 3}) EXPECT_EQ(machine.sound.buffers[static_cast<std::size_t>(b)].volume, -4000);
    // The last four calls should set each of the four guns once, so buffer 0 appears once among
    // them.
    EXPECT_EQ(std::count(machine.sound.log.end() - 4, machine.sound.log.end(), "volume 0 -4000"), 1);
    EXPECT_EQ(game->globals.levels.levelTheme, -2000) << "only the dragged bar changes";
}

TEST_F(LevelsDialogViewTest, CloseButtonClosesAndUnpauses) {
    setVolumesClicked(*game);
    frame(ImVec2(0, 0), false);
    frame(ImVec2(0, 0), false);
    // Shows that opening the dialog paused the game; without it the last check would prove
    // nothing.
    ASSERT_TRUE(game->globals.paused);
    click(client(closeLeft + closeWidth / 2, closeTop + 300 + closeHeight / 2));
    EXPECT_FALSE(game->levelsDialog.Visible);
    EXPECT_FALSE(game->globals.paused);
}

TEST_F(LevelsDialogViewTest, DrawingALevelOutsideItsBarLeavesTheLevelAlone) {
    game->globals.levels.levelTheme = 500;
    game->globals.levels.levelCantina = -9000;
    setVolumesClicked(*game);
    // Cleared after opening, so a call logged from here on comes from drawing alone.
    machine.sound.log.clear();
    for (int i = 0; i < 5; ++i) frame(ImVec2(0, 0), false);
    EXPECT_EQ(game->globals.levels.levelTheme, 500);
    EXPECT_EQ(game->globals.levels.levelCantina, -9000);
    EXPECT_TRUE(machine.sound.log.empty());
}

}  // namespace
}  // namespace sc
