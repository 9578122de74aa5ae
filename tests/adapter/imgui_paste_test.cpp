// Pasting into an ImGui text box through a source that answers later, or never: the box takes a
// timely answer where the cursor was and nothing once the wait is over (ImGui frames, no renderer).
#include <gtest/gtest.h>
#include <imgui.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "desktop/ImGuiPaste.h"

namespace sc {
namespace {

constexpr int keyV = 'V';

struct ImGuiPasteTest : ::testing::Test {
    unsigned asked = 0;
    std::optional<std::string> answer;  // what the source has for the last request
    std::string text = "hello";

    void SetUp() override {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60;
        io.KeyMap[ImGuiKey_V] = keyV;
        unsigned char* pixels;
        int w, h;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    void TearDown() override { ImGui::DestroyContext(); }

    ImGuiPaste::Source source(std::chrono::milliseconds wait) {
        return {[this] { return ++asked; },
                [this](unsigned number) { return number == asked ? answer : std::nullopt; },
                wait};
    }

    // One frame of a window with the text box, typed in from the first frame on.
    void frame(bool pasteKeys = false, bool focus = false) {
        ImGuiIO& io = ImGui::GetIO();
        io.KeyCtrl = pasteKeys;
        io.KeysDown[keyV] = pasteKeys;
        ImGui::NewFrame();
        ImGui::Begin("box");
        if (focus) ImGui::SetKeyboardFocusHere();
        pastableTextBox("##text", &text, ImVec2(300, 200));
        ImGui::End();
        ImGui::Render();
    }
    void pasteKeysInBox() {
        frame(false, true);
        frame();
        frame(true);
        frame();
    }
};

TEST_F(ImGuiPasteTest, ATimelyAnswerIsPastedAtTheCursorAsTypableText) {
    ImGuiPaste paste(source(std::chrono::milliseconds(500)));
    pasteKeysInBox();
    EXPECT_EQ(asked, 1u) << "the paste asked the source";
    EXPECT_EQ(text, "hello") << "nothing is pasted before the answer";
    answer = "RD=ROAD\r\nST=\tSTREET";
    frame();
    frame();
    EXPECT_EQ(text, "RD=ROAD\nST=STREEThello");
    answer = "again";
    frame();
    EXPECT_EQ(text, "RD=ROAD\nST=STREEThello") << "an answer is pasted once";
}

TEST_F(ImGuiPasteTest, AnAnswerAfterTheWaitOrNoneAtAllPastesNothing) {
    ImGuiPaste paste(source(std::chrono::milliseconds(50)));
    pasteKeysInBox();
    std::this_thread::sleep_for(std::chrono::milliseconds(120));
    frame();
    answer = "late";
    frame();
    frame();
    EXPECT_EQ(text, "hello");
    EXPECT_EQ(asked, 1u);
}

TEST_F(ImGuiPasteTest, WithoutItTheBoxPastesImGuisOwnWay) {
    {
        ImGuiPaste paste(source(std::chrono::milliseconds(500)));
    }
    ImGui::GetIO().GetClipboardTextFn = [](void*) { return "typed"; };
    pasteKeysInBox();
    EXPECT_EQ(text, "typedhello");
    EXPECT_EQ(asked, 0u);
}

}  // namespace
}  // namespace sc
