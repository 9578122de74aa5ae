// Windows put on screen as copies of their pixels must look exactly as drawing them would, over
// whatever lies behind them, and only windows that hide what is behind them are copied.
#include "platform/StillWindowCache.h"

#include <functional>
#include <string>

#include "gl_drawing_fixture.h"

namespace {

using Pixels = std::vector<std::uint8_t>;

class StillWindowCacheTest : public GlDrawing {
protected:
    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Reading back the window's own framebuffer leaves Mesa's software window system in a
        // state that crashes the leak checker's tracer at exit; the copies are checked by the
        // ordinary build.
        GTEST_SKIP() << "the leak checker cannot stop Mesa's window-system threads at exit";
#endif
        GlDrawing::SetUp();
        // Opaque boxes, as the game styles them; rounding and translucency are set per case.
        ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1;
        ImGui::GetIO().Fonts->Build();
    }
    void TearDown() override {
        if (IsSkipped()) return;
        cache.clear();
        GlDrawing::TearDown();
    }

    // One frame of `ui` over a background of `shade`: what the cache puts on screen and what
    // ImGui's renderer alone draws, from the same draw data.
    struct Frame {
        Pixels cached, drawn;
        int copied;
    };
    Frame frame(const std::function<void()>& ui, float shade) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(W, H);
        io.DeltaTime = 1.0f / 60;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        // Something behind the windows that changes from frame to frame, and something over them.
        ImGui::GetBackgroundDrawList()->AddRectFilled(ImVec2(0, 0), ImVec2(W, H), ImColor(shade, 0.3f, 1 - shade));
        ui();
        ImGui::GetForegroundDrawList()->AddLine(ImVec2(0, 0), ImVec2(W, H), IM_COL32(255, 255, 0, 160), 3);
        ImGui::Render();
        Frame f;
        f.cached = put([&] { cache.render(ImGui::GetDrawData()); });
        f.copied = cache.copiedLastFrame();
        f.drawn = put([] { ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData()); });
        return f;
    }
    Pixels put(const std::function<void()>& render) {
        glViewport(0, 0, W, H);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        render();
        glFinish();
        Pixels pixels(static_cast<std::size_t>(W) * H * 4);
        glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    sc::StillWindowCache cache;
};

// A box as the game shows one: title bar, border, wrapped text, a button, and a second window
// partly over it.
std::function<void()> boxes(const std::string& text) {
    return [text] {
        ImGui::SetNextWindowPos(ImVec2(20, 10));
        ImGui::SetNextWindowSize(ImVec2(260, 120));
        ImGui::Begin("Space Combat", nullptr, ImGuiWindowFlags_NoCollapse);
        ImGui::TextWrapped("%s", text.c_str());
        ImGui::Button("OK");
        ImGui::End();
        ImGui::SetNextWindowPos(ImVec2(230, 60));
        ImGui::SetNextWindowSize(ImVec2(150, 80));
        ImGui::Begin("Over it");
        ImGui::TextUnformatted("on top");
        ImGui::End();
    };
}

TEST_F(StillWindowCacheTest, AStillWindowIsCopiedAndLooksAsDrawnOverAChangingView) {
    const auto ui = boxes("Button 1 on the mouse fires the torpedo and button 2 fires the phaser.");
    // ImGui sizes and places new windows over the first frames.
    for (float shade : {0.1f, 0.2f, 0.3f}) frame(ui, shade);
    for (float shade : {0.6f, 0.9f}) {
        const Frame f = frame(ui, shade);
        EXPECT_EQ(f.copied, 2) << "shade " << shade;
        EXPECT_TRUE(f.cached == f.drawn) << "shade " << shade;
    }
}

TEST_F(StillWindowCacheTest, AWindowWhoseDrawingChangedIsDrawnAgain) {
    for (float shade : {0.1f, 0.2f, 0.3f}) frame(boxes("first words"), shade);
    const Frame f = frame(boxes("other words"), 0.7f);
    EXPECT_EQ(f.copied, 1);  // only the window over it is as it was
    EXPECT_TRUE(f.cached == f.drawn);
    // Kept once it is drawn the same twice, copied from then on.
    const Frame same = frame(boxes("other words"), 0.75f);
    EXPECT_EQ(same.copied, 1);
    EXPECT_TRUE(same.cached == same.drawn);
    const Frame still = frame(boxes("other words"), 0.8f);
    EXPECT_EQ(still.copied, 2);
    EXPECT_TRUE(still.cached == still.drawn);
    // The window moved.
    const Frame moved = frame(
        [] {
            ImGui::SetNextWindowPos(ImVec2(40, 30));
            ImGui::Begin("Space Combat");
            ImGui::End();
        },
        0.5f);
    EXPECT_EQ(moved.copied, 0);
    EXPECT_TRUE(moved.cached == moved.drawn);
}

// Windows that let the view through, or do not fill their corners, are drawn each frame.
TEST_F(StillWindowCacheTest, AWindowThatShowsWhatIsBehindItIsNeverCopied) {
    struct Case {
        const char* name;
        std::function<void(ImGuiStyle&)> style;
    } cases[] = {
        {"translucent background", [](ImGuiStyle& s) { s.Colors[ImGuiCol_WindowBg].w = 0.94f; }},
        {"rounded corners", [](ImGuiStyle& s) { s.WindowRounding = 8; }},
        {"translucent title bar", [](ImGuiStyle& s) { s.Colors[ImGuiCol_TitleBgActive].w = 0.5f; }},
    };
    for (const Case& c : cases) {
        const ImGuiStyle kept = ImGui::GetStyle();
        c.style(ImGui::GetStyle());
        const auto ui = [] {
            ImGui::SetNextWindowPos(ImVec2(20, 10));
            ImGui::SetNextWindowSize(ImVec2(200, 100));
            ImGui::SetNextWindowFocus();
            ImGui::Begin("Box");
            ImGui::TextUnformatted("text");
            ImGui::End();
        };
        for (float shade : {0.1f, 0.2f, 0.3f}) frame(ui, shade);
        const Frame f = frame(ui, 0.8f);
        EXPECT_EQ(f.copied, 0) << c.name;
        EXPECT_TRUE(f.cached == f.drawn) << c.name;
        ImGui::GetStyle() = kept;
    }
}

}  // namespace
