// The floor the game's renderer is measured against: the same stack (SDL2, GL 3.3 core, ImGui)
// drawing ImGui's demo window full screen at 64 frames per second, paced by sleeping.
// bench/game_cpu.sh runs it beside the game; the input-flood test runs it under the same flood.
// Usage: bare_scene [seconds]; 0 runs until SIGTERM or SIGINT.
// At exit it prints longestGapMs=, the longest stretch between two frames once warm, and with
// SPACECOMBAT_TIMING set also frames= and seconds= (since the first frame) and the wall-clock time
// of the first frame, as the game prints them.
#include <SDL.h>
#include <SDL_opengl.h>
#include <imgui.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv) {
    const double seconds = argc > 1 ? std::atof(argv[1]) : 20;
    const bool timing = std::getenv("SPACECOMBAT_TIMING") != nullptr;
    // Input is taken as the game takes it (no pointer grab per click, at most 200 events a frame),
    // so under a flood this measures the stack and the machine, not a loop that drains the flood
    // in one pass.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    // SDL turns SIGTERM and SIGINT into SDL_QUIT, which ends the loop below.
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "bare_scene: %s\n", SDL_GetError());
        return 1;
    }
    // An X server that is resetting turns clients away and SDL falls back to drawing off screen:
    // say so, as the game does, so the caller can start it again.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
        std::fprintf(stderr, "bare_scene: cannot reach the display %s\n", std::getenv("DISPLAY") ? std::getenv("DISPLAY") : "");
        SDL_Quit();
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // As big as the screen, as the game makes its window.
    SDL_Rect bounds{0, 0, 1024, 768};
    if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) bounds = {0, 0, 1024, 768};
    SDL_Window* window = SDL_CreateWindow("bare", bounds.x, bounds.y, bounds.w, bounds.h,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP);
    SDL_GLContext gl = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!gl) {
        std::fprintf(stderr, "bare_scene: %s\n", SDL_GetError());
        return 1;
    }
    SDL_GL_MakeCurrent(window, gl);
    SDL_GL_SetSwapInterval(1);
    ImGui::CreateContext();
    ImGui::GetIO().IniFilename = nullptr;
    ImGui_ImplSDL2_InitForOpenGL(window, gl);
    ImGui_ImplOpenGL3_Init("#version 330");
    const Uint64 start = SDL_GetPerformanceCounter(), hz = SDL_GetPerformanceFrequency();
    const double frame = 1.0 / 64;
    // The game's own tick gap ignores its first 1.5 s too (shaders, first textures).
    const double warmUp = 1.5;
    double next = 0, lastFrame = -1, longestGap = 0, now = 0, firstFrame = -1, lastShown = 0, nextReport = 0, firstFrameWall = 0;
    long frames = 0;
    bool quit = false;
    while (!quit) {
        now = double(SDL_GetPerformanceCounter() - start) / hz;
        if (seconds > 0 && now >= seconds) break;
        if (now < next) {
            SDL_Delay(static_cast<Uint32>((next - now) * 1000) + 1);
            continue;
        }
        next += frame;
        if (lastFrame >= warmUp && now - lastFrame > longestGap) longestGap = now - lastFrame;
        lastFrame = now;
        ++frames;
        SDL_Event e;
        for (int n = 0; n < 200 && SDL_PollEvent(&e); ++n) {
            if (e.type == SDL_QUIT) quit = true;
            ImGui_ImplSDL2_ProcessEvent(&e);
        }
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
        ImGui::NewFrame();
        ImGui::ShowDemoWindow();
        ImGui::Render();
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
        SDL_GL_SwapWindow(window);
        lastShown = double(SDL_GetPerformanceCounter() - start) / hz;
        // As the game does: the count once a second on the wall clock.
        if (timing && lastShown >= nextReport) {
            const double wall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
            std::printf("frames=%ld at wall=%.6f\n", frames, wall);
            std::fflush(stdout);
            nextReport = lastShown + 1;
        }
        if (firstFrame < 0) {
            firstFrame = lastShown;
            firstFrameWall = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
        }
    }
    std::printf("longestGapMs=%.1f\n", longestGap * 1000);
    // As the game counts them: frames after the first, over the time from the first to the last.
    if (timing)
        std::printf("frames=%ld seconds=%.3f\nfirst frame wall=%.6f\n", frames > 0 ? frames - 1 : 0, lastShown - firstFrame,
                    firstFrameWall);
    std::fflush(stdout);
    ImGui_ImplOpenGL3_Shutdown();
    ImGui_ImplSDL2_Shutdown();
    ImGui::DestroyContext();
    SDL_GL_DeleteContext(gl);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
