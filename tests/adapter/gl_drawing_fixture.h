#pragma once
// An offscreen GL context with ImGui's renderer, reading back what a draw list puts on screen.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <imgui.h>

#include <cstdint>
#include <functional>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

class GlDrawing : public ::testing::Test {
protected:
    static constexpr int W = 400, H = 160;

    void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
        // Mesa's software driver leaves allocations behind when it is unloaded, and by the time
        // leaks are reported its frames are gone, so no suppression can name it. What is drawn
        // here is leak-checked by the tests that make it without GL.
        __lsan_disable();
#endif
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
        window = SDL_CreateWindow("drawing", 0, 0, W, H, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        ASSERT_NE(window, nullptr) << SDL_GetError();
        gl = SDL_GL_CreateContext(window);
        ASSERT_NE(gl, nullptr) << SDL_GetError();
        SDL_GL_MakeCurrent(window, gl);
        ImGui::CreateContext();
        ImGui::GetIO().IniFilename = nullptr;
        ASSERT_TRUE(ImGui_ImplOpenGL3_Init("#version 330"));
    }
    void TearDown() override {
        if (ImGui::GetCurrentContext()) {
            ImGui_ImplOpenGL3_Shutdown();
            ImGui::DestroyContext();
        }
        if (gl) SDL_GL_DeleteContext(gl);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
#if defined(__SANITIZE_ADDRESS__)
        __lsan_enable();
#endif
    }

    // One frame of what `paint` puts in the background draw list over black; RGBA rows from
    // the bottom of the window up.
    std::vector<std::uint8_t> draw(const std::function<void(ImDrawList*)>& paint) {
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(W, H);
        io.DeltaTime = 1.0f / 60;
        ImGui_ImplOpenGL3_NewFrame();
        ImGui::NewFrame();
        paint(ImGui::GetBackgroundDrawList());
        ImGui::Render();
        glViewport(0, 0, W, H);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        glFinish();
        std::vector<std::uint8_t> pixels(static_cast<std::size_t>(W) * H * 4);
        glReadPixels(0, 0, W, H, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    SDL_Window* window = nullptr;
    SDL_GLContext gl = nullptr;
};
