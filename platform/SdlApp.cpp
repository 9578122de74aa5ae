#include "platform/SdlApp.h"

#include <SDL_opengl.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <thread>
#include <utility>

#include "audio/adapter/LevelsDialogView.h"
#include "desktop/KeyTaps.h"
#include "game/Commands.h"
#include "game/HeldInput.h"
#include "game/InputRouting.h"
#include "game/LevelsDialog.h"
#include "game/LoopPass.h"
#include "game/PilotInput.h"
#include "game/Startup.h"
#include "headless/ScriptPlayer.h"
#include "platform/ElectricalFlicker.h"
#include "platform/FontAtlas.h"
#include "platform/ImGuiDialogs.h"
#include "platform/ImGuiWindows.h"
#include "platform/MenuBarView.h"
#include "platform/SessionEnd.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/adapter/SpeechWindowView.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc {

namespace {
// The cockpit frames the first frame; everything else may arrive a moment later.
const std::vector<std::string> cockpitPictures = {"cockpit_upper", "cockpit_lower", "crosshair_v", "crosshair_h"};
}  // namespace

SdlApp::SdlApp(const Pictures& pictures) {
    start_ = SDL_GetPerformanceCounter();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // Made as big as the screen: with no window manager to grant full screen, the window keeps
    // the size it was made with.
    SDL_Rect bounds{0, 0, 1024, 768};
    if (SDL_GetDisplayBounds(0, &bounds) != 0 || bounds.w <= 0 || bounds.h <= 0) bounds = {0, 0, 1024, 768};
    // Sized for the window as it will be made: the pictures are drawn while GL starts.
    displayW_ = bounds.w, displayH_ = bounds.h;
    startPictures(pictures);
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // nothing of ours goes into the run directory but the settings
    ImGui::StyleColorsDark();
    // No dimmed layer behind a message box: over the dark view it showed little, and a blended
    // quad over the whole screen cost the software rasteriser as much again as the game's frame.
    ImGui::GetStyle().Colors[ImGuiCol_ModalWindowDimBg].w = 0;
    // Boxes, menus and windows opaque, as dialogs are: a still one is then put on screen as a copy
    // of its pixels (StillWindowCache), and the few per cent of the view that showed through
    // their backgrounds were never readable anyway.
    ImGui::GetStyle().Colors[ImGuiCol_WindowBg].w = 1;
    ImGui::GetStyle().Colors[ImGuiCol_PopupBg].w = 1;
    // The fonts need neither window nor GL: they are rasterised while those start, which takes
    // most of the start. Nothing else touches ImGui meanwhile.
    const int fontLines = displayH_;
    std::thread fontWorker([this, &io, fontLines, ppt = pixelsPerTwip()] { fonts_ = buildFontAtlas(*io.Fonts, fontLines, ppt); });
    try {
        openWindow(bounds);
    } catch (...) {
        fontWorker.join();
        ImGui::DestroyContext();
        throw;
    }
    fontWorker.join();
    if (displayH_ != fontLines) {
        // The window is not the screen's size after all: the fonts again, for the window.
        io.Fonts->Clear();
        fonts_ = buildFontAtlas(*io.Fonts, displayH_, pixelsPerTwip());
    }
    ImGui_ImplSDL2_InitForOpenGL(window_, gl_);
    ImGui_ImplOpenGL3_Init("#version 330");
    // Shaders and the font atlas now, rather than in the first frame while the game already runs.
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    // The font atlas now lives in its texture; the CPU copies of it, and the font files it was
    // made from, are megabytes at large sizes. The fonts' descriptions stay: the speech window
    // finds its bold face by name.
    io.Fonts->ClearTexData();
    for (ImFontConfig& font : io.Fonts->ConfigData)
        if (font.FontDataOwnedByAtlas && font.FontData) {
            IM_FREE(font.FontData);
            font.FontData = nullptr;
            font.FontDataSize = 0;
        }
    SDL_StartTextInput();
}

void SdlApp::openWindow(const SDL_Rect& bounds) {
    window_ = SDL_CreateWindow("1", bounds.x, bounds.y, bounds.w, bounds.h,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_FULLSCREEN_DESKTOP | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw FatalError{std::string("cannot open the game window: ") + SDL_GetError()};
    gl_ = SDL_GL_CreateContext(window_);
    if (!gl_) throw FatalError{std::string("cannot start OpenGL 3.3: ") + SDL_GetError()};
    SDL_GL_MakeCurrent(window_, gl_);
    // Without vsync (as under Xvfb) the loop paces itself.
    SDL_GL_SetSwapInterval(1);
    SDL_GL_GetDrawableSize(window_, &displayW_, &displayH_);
    if (displayW_ <= 0 || displayH_ <= 0) displayW_ = 1024, displayH_ = 768;
    SDL_DisplayMode mode;
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0 && mode.refresh_rate > 0) frameInterval_ = 1.0 / mode.refresh_rate;
}

SdlApp::~SdlApp() {
    if (gl_) {
        stillWindows_.clear();
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
        SDL_GL_DeleteContext(gl_);
    }
    if (window_) SDL_DestroyWindow(window_);
}

void SdlApp::startPictures(const Pictures& pictures) {
    std::vector<TextureCache::Request> first, later;
    const bool wholePanels = std::getenv("SPACECOMBAT_WHOLE_PANELS") != nullptr;
    const float ppt = pixelsPerTwip();
    for (std::size_t i = 0; i < pictures.keys.size(); ++i) {
        const std::string& key = pictures.keys[i];
        // Rocks grow past their design size as they approach: give them headroom.
        const float headroom = key.rfind("rock", 0) == 0 ? 2.0f : 1.0f;
        const bool isCockpit = std::find(cockpitPictures.begin(), cockpitPictures.end(), key) != cockpitPictures.end();
        // The cockpit at exactly its size on screen, however wide the screen: one texel a pixel.
        const int most = isCockpit ? 4096 : 2048;
        const int w = std::clamp(static_cast<int>(std::lround(pictures.maxTwips[i].first * ppt * headroom)), 8, most);
        const int h = std::clamp(static_cast<int>(std::lround(pictures.maxTwips[i].second * ppt * headroom)), 8, most);
        // SPACECOMBAT_WHOLE_PANELS draws them in one blended piece, as a yardstick for the split.
        const bool panel = (key == "cockpit_upper" || key == "cockpit_lower") && !wholePanels;
        (isCockpit ? first : later).push_back({key, w, h, isCockpit, panel, isCockpit});
    }
    first.insert(first.end(), later.begin(), later.end());
    textures_.start(std::move(first));
}

void SdlApp::loadPictures() { textures_.upload(cockpitPictures); }

void SdlApp::post(std::function<void()> task) {
    std::lock_guard lock(postMutex_);
    posted_.push_back(std::move(task));
}

double SdlApp::timeOfDay() {
    return static_cast<double>(SDL_GetPerformanceCounter() - start_) / static_cast<double>(SDL_GetPerformanceFrequency());
}

void SdlApp::runPosted() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard lock(postMutex_);
        tasks.swap(posted_);
    }
    for (auto& t : tasks) runHandler(t);
}

void SdlApp::runDeferred() {
    std::vector<std::function<void()>> tasks;
    tasks.swap(deferred_);
    for (auto& t : tasks) runHandler(t);
}

namespace {

int vbShift() {
    const SDL_Keymod m = SDL_GetModState();
    return ((m & KMOD_SHIFT) ? 1 : 0) | ((m & KMOD_CTRL) ? 2 : 0) | ((m & KMOD_ALT) ? 4 : 0);
}

int vbButtons(Uint32 sdlState) {
    return ((sdlState & SDL_BUTTON_LMASK) ? 1 : 0) | ((sdlState & SDL_BUTTON_RMASK) ? 2 : 0) |
           ((sdlState & SDL_BUTTON_MMASK) ? 4 : 0);
}

// The keys that answer a message box's only button.
bool acknowledgesMessage(const SDL_Event& e) {
    if (e.type != SDL_KEYDOWN || e.key.repeat) return false;
    const SDL_Keycode k = e.key.keysym.sym;
    return k == SDLK_RETURN || k == SDLK_KP_ENTER || k == SDLK_ESCAPE;
}

bool closesView(const SDL_Event& e) { return e.type == SDL_KEYDOWN && !e.key.repeat && e.key.keysym.sym == SDLK_ESCAPE; }

int vbButton(Uint8 sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return 1;
        case SDL_BUTTON_RIGHT: return 2;
        case SDL_BUTTON_MIDDLE: return 4;
        default: return 0;
    }
}

}  // namespace

void SdlApp::give(const headless::ScriptInput& input) {
    if (sink_) return sink_(input);
    headless::ScriptTargets live{game_, nullptr, nullptr, [this] {
                                     if (dialogs_) dialogs_->acknowledgeMessage();
                                 }, {}};
    headless::performInput(live, input);
}

void SdlApp::setPlaybackKeys(std::function<void(SDL_Keycode)> keys) {
    playbackKeys_ = std::move(keys);
    // The pointer is the player's, not the replay's: menus and dialogs must not follow it.
    if (playbackKeys_) ImGui::GetIO().ConfigFlags |= ImGuiConfigFlags_NoMouse;
}

void SdlApp::holdMenuOpen(const std::string& menu) {
    if (menu.empty() && !heldMenu_.empty()) closeOpenMenus();
    heldMenu_ = menu;
}

void SdlApp::handlePlaybackEvent(const SDL_Event& e) {
    if (e.type == SDL_WINDOWEVENT) {
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
            int w = 0, h = 0;
            SDL_GL_GetDrawableSize(window_, &w, &h);
            if (w > 0 && h > 0) displayW_ = w, displayH_ = h;
        }
        windowLeft(e.window.event);
    }
    if (e.type == SDL_QUIT) playbackKeys_(SDLK_q);
    if (e.type == SDL_KEYDOWN && !e.key.repeat) playbackKeys_(e.key.keysym.sym);
}

void SdlApp::handleEvent(const SDL_Event& e) {
    using Input = headless::ScriptInput;
    if (playbackKeys_) return handlePlaybackEvent(e);
    ImGui_ImplSDL2_ProcessEvent(&e);
    if (e.type == SDL_MOUSEMOTION) pointer_.moved(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
    if (e.type == SDL_MOUSEBUTTONDOWN || e.type == SDL_MOUSEBUTTONUP)
        pointer_.button(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    // The view scales with the window as it really is; the layout in twips stays.
    if (e.type == SDL_WINDOWEVENT && e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        int w = 0, h = 0;
        SDL_GL_GetDrawableSize(window_, &w, &h);
        if (w > 0 && h > 0) displayW_ = w, displayH_ = h;
    }
    if (e.type == SDL_KEYDOWN) recordKeyTap(e.key.keysym.sym);
    const bool message = dialogs_ && dialogs_->hasMessage();
    const bool left = e.type == SDL_WINDOWEVENT && windowLeft(e.window.event);
    if (!game_) {
        if (message && acknowledgesMessage(e)) dialogs_->acknowledgeMessage();
        return;
    }
    if (message && acknowledgesMessage(e)) give(Input{Input::Kind::ok});
    Game& g = *game_;
    const ImGuiIO& io = ImGui::GetIO();
    const float ppt = pixelsPerTwip();
    // The player went elsewhere: the game waits for them, paused as "p" pauses it.
    if (left) give(Input{Input::Kind::leave});
    // With no message box up, Escape closes what is in front, after the frame that showed it.
    if (!message && closesView(e)) deferred_.push_back([this, &g] { closeFrontView(g); });
    switch (e.type) {
        case SDL_QUIT: give(Input{Input::Kind::quit}); break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) give(Input{Input::Kind::back});
            break;
        case SDL_TEXTINPUT:
            if (io.WantCaptureKeyboard || dialogHasFocus_) break;
            for (const char* c = e.text.text; *c; ++c)
                if (static_cast<unsigned char>(*c) < 128) {
                    Input key;
                    key.key = *c;
                    give(key);
                }
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN: {
            const bool move = e.type == SDL_MOUSEMOTION;
            // ImGui learns where the pointer is only at its next frame: a click that arrives with
            // the move onto a menu would otherwise reach the game too.
            if (io.WantCaptureMouse || overImGuiWindow(move ? e.motion.x : e.button.x, move ? e.motion.y : e.button.y))
                break;
            Input in;
            in.kind = move ? Input::Kind::move : Input::Kind::down;
            in.x = (move ? e.motion.x : e.button.x) / ppt;
            in.y = (move ? e.motion.y : e.button.y) / ppt;
            in.shift = vbShift();
            in.buttons = move ? vbButtons(e.motion.state) : vbButton(e.button.button);
            give(in);
            break;
        }
        default: break;
    }
}

bool SdlApp::windowLeft(Uint8 event) {
    switch (event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED: hadFocus_ = true; return false;
        // A window that never had the focus has not lost it: without a window manager (as under
        // Xvfb in the tests) the focus may never come at all.
        case SDL_WINDOWEVENT_FOCUS_LOST: return std::exchange(hadFocus_, false);
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN:
            hidden_ = true;
            return true;
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
        case SDL_WINDOWEVENT_EXPOSED:
            // Back in sight: a frame at once.
            if (hidden_) nextFrame_ = timeOfDay();
            hidden_ = false;
            return false;
        default: return false;
    }
}

void SdlApp::closeFrontView(Game& g) {
    if (closeOpenMenus() || (dialogs_ && dialogs_->cancelFileDialog())) return;
    const bool levels = g.levelsDialog.Visible, speech = g.speechWindow.loaded && g.speechWindow.Visible;
    headless::ScriptInput close{headless::ScriptInput::Kind::close};
    if (levels && (!speech || inFrontOf(levelsDialogTitle, speechWindowTitle))) close.text = "levels";
    else if (speech) close.text = "speech";  // as the window's close box does
    if (!close.text.empty()) give(close);
}

bool SdlApp::overImGuiWindow(float x, float y) const {
    for (const ScreenRect& r : imguiWindows_)
        if (r.contains(x, y)) return true;
    return false;
}

void SdlApp::pollInput() {
    // A flood of input is taken in slices, so the timers get their turn between them.
    SDL_Event e;
    for (int n = 0; n < 200 && SDL_PollEvent(&e); ++n) handleEvent(e);
    // A closed terminal ends the game the way SIGTERM does, saving first.
    if (game_ && !playbackKeys_ && takeHangup()) give(headless::ScriptInput{headless::ScriptInput::Kind::quit});
    runPosted();
}

void SdlApp::presentFrameIfDue() {
    // At most one frame per interval, however often a loop inside a handler calls doEvents.
    if (!hidden_ && timeOfDay() >= nextFrame_) drawFrame();
}

void SdlApp::sleepUntil(double until) {
    // A hidden window wakes for the timers and input only, and, when no handler waits inside
    // itself, for the timers a few runs at a time: they catch up in due order, none is lost, and a
    // minimised game stays near idle.
    const double now = timeOfDay();
    if (hidden_ && game_ && !game_->timers.anyRunning()) until = std::max(until, lastWake_ + hiddenWakeInterval);
    const double wait = (hidden_ ? until : std::min(until, nextFrame_)) - now;
    if (wait <= 0) return;
    const int ms = static_cast<int>(std::ceil(wait * 1000));
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, std::min(ms, 50))) handleEvent(e);
    lastWake_ = timeOfDay();
}

void SdlApp::waitForInput(double until) {
    // At most 50 ms at a time, as the live loop waits, so the session's end is noticed.
    const double wait = std::min(until - timeOfDay(), 0.05);
    if (wait <= 0) return;
    SDL_Event e;
    if (SDL_WaitEventTimeout(&e, static_cast<int>(std::ceil(wait * 1000)))) handleEvent(e);
}

void SdlApp::doEvents() { loopPass(game_, *this); }

void SdlApp::sleepUntilNextEvent(double deadline) { sc::sleepUntilNextEvent(game_, *this, deadline); }

void SdlApp::presentFrame() {
    // One displayed frame per call, at the frame's due time, so animations inside a handler run at
    // the display's rate. Input and due timers get their turn first; a pass that comes to the due
    // time draws the frame itself, and that is the frame.
    const double target = nextFrame_;
    const long before = framesDrawn_;
    do {
        loopPass(game_, *this);
        if (framesDrawn_ != before) return;
        sc::sleepUntilNextEvent(game_, *this, target);
    } while (timeOfDay() < target);
    drawFrame();
}

void SdlApp::drawFrame() {
    // A handler that waits from inside a view (a synchronous speak) must not start a frame in a frame.
    if (inFrame_) return;
    // Hidden, nothing is drawn; an animation inside a handler keeps its pace all the same.
    if (!game_ || hidden_) {
        nextFrame_ = timeOfDay() + frameInterval_;
        return;
    }
    inFrame_ = true;
    const double due = nextFrame_;
    textures_.upload();
    beginImGuiFrame();
    startKeyTapFrame();
    Game& g = *game_;
    const float ppt = pixelsPerTwip();
    const double now = timeOfDay();
    CockpitReadings readings = readCockpit(g, cockpit_.readings());
    // The lamps fail at the bottom of each sag of the lights, not with the game's panel every tick.
    readings.panelDark = lightBehindFlickerPanel(g.window, now) < lampsFailBelow;
    cockpit_.update(std::move(readings), now);
    drawPlayfield(g, textures_, fonts_, cockpit_, ppt, now);
    drawMenuBar(
        g,
        [this](MenuId id) {
            headless::ScriptInput chosen{headless::ScriptInput::Kind::menu};
            chosen.menu = id;
            deferred_.push_back([this, chosen] { give(chosen); });
        },
        heldMenu_, playbackCaption_);
    auto closing = [this](const char* view) {
        return [this, view] {
            headless::ScriptInput close{headless::ScriptInput::Kind::close};
            close.text = view;
            give(close);
        };
    };
    runHandler([&] { drawLevelsDialog(g, ppt, closing("levels")); });
    runHandler([&] { drawSpeechWindow(g, ppt, closing("speech")); });
    if (dialogs_) dialogs_->draw(ppt);
    dialogHasFocus_ = keyboardInOurWindow();
    ImGui::Render();
    imguiWindows_ = drawnWindows();
    endImGuiFrame();
    // Frames keep to the display's rate counted from when each was due, so late wake-ups and a
    // slowish frame do not add up to a slower rate. After a frame that ran past the next one's
    // time, the next waits a short gap from this one's end, so frames never run back to back and
    // a busy machine is not asked to catch up.
    const double end = timeOfDay();
    nextFrame_ = std::max(due + frameInterval_, end + frameInterval_ / 8);
    ++framesDrawn_;
    inFrame_ = false;
    lastFrameAt_ = std::chrono::steady_clock::now();
    if (firstFrameAt_.time_since_epoch().count() == 0) {
        firstFrameAt_ = lastFrameAt_;
        textures_.startTheRest();
        if (onFirstFrame) onFirstFrame();
    }
    if (onFrame) onFrame();
    runDeferred();
}

void SdlApp::showMessagesUntilAcknowledged(ImGuiDialogs& box) {
    // No game: events reach ImGui and the box only.
    attach(nullptr, &box);
    for (bool quit = false; box.hasMessage() && !quit;) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            quit = quit || e.type == SDL_QUIT;
            handleEvent(e);
        }
        quit = quit || takeHangup();
        drawMessageFrame(box);
        SDL_WaitEventTimeout(nullptr, static_cast<int>(frameInterval_ * 1000));
    }
    // The frame that shows the box gone.
    drawMessageFrame(box);
    attach(nullptr, nullptr);
}

void SdlApp::drawMessageFrame(ImGuiDialogs& box) {
    beginImGuiFrame();
    box.draw(pixelsPerTwip());
    ImGui::Render();
    endImGuiFrame();
}

void SdlApp::beginImGuiFrame() {
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    // The backend reads a global pointer position that synthetic input (xdotool) leaves stale;
    // the events are always right.
    if (const PointerAt at = pointer_.forFrame(); at.x >= 0) ImGui::GetIO().MousePos = ImVec2(at.x, at.y);
    ImGui::NewFrame();
}

void SdlApp::endImGuiFrame() {
    glViewport(0, 0, displayW_, displayH_);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    stillWindows_.render(ImGui::GetDrawData());
    SDL_GL_SwapWindow(window_);
}

void SdlApp::run() {
    loopUntil(game_, *this, std::numeric_limits<double>::infinity());
    std::abort();  // the loop ends only by ProgramEnded
}

}  // namespace sc
