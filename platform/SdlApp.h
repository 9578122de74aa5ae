#pragma once
// The window, the event loop and the frame: SDL2 + OpenGL 3 + ImGui.
#include <SDL.h>

#include <chrono>
#include <functional>
#include <limits>
#include <mutex>
#include <vector>

#include "game/LoopPass.h"
#include "headless/ReplayScript.h"
#include "platform/CockpitInstruments.h"
#include "platform/FramePointer.h"
#include "platform/ImGuiWindows.h"
#include "platform/PlayfieldView.h"
#include "platform/StillWindowCache.h"
#include "platform/TextureCache.h"
#include "state/Machine.h"

namespace sc {

struct Game;
class ImGuiDialogs;

class SdlApp : public EventLoop, private LoopSteps {
public:
    // The pictures to show: each key with the largest size it is shown at, in twips.
    struct Pictures {
        std::vector<std::string> keys;
        std::vector<std::pair<float, float>> maxTwips;
    };
    // Opens the full-screen window; throws FatalError when there is no display or no GL. The
    // pictures are rasterised meanwhile, on worker threads.
    explicit SdlApp(const Pictures& pictures = {});
    ~SdlApp() override;

    float screenWidthTwips() const { return 11520.0f * displayW_ / displayH_; }
    float screenHeightTwips() const { return 11520.0f; }
    float pixelsPerTwip() const { return displayH_ / 11520.0f; }

    // Waits for the cockpit's pictures and uploads them; the others arrive over the next frames.
    void loadPictures();
    void attach(Game* game, ImGuiDialogs* dialogs) {
        game_ = game;
        dialogs_ = dialogs;
    }
    // Runs a task on this (the UI) thread at the next pass; callable from any thread.
    void post(std::function<void()> task);
    // The game the window shows; none once it has ended.
    Game* attachedGame() const { return game_; }

    double timeOfDay() override;
    void doEvents() override;
    void sleepUntilNextEvent(double deadline) override;
    void presentFrame() override;

    // Run until the program ends (ProgramEnded escapes from here).
    [[noreturn]] void run();
    // Once the game has ended: its last messages in the game window, each shown until the player
    // presses OK, Return or Escape, or until they ask to quit again.
    void showMessagesUntilAcknowledged(ImGuiDialogs& box);
    // When the first frame was shown (the epoch when none was).
    std::chrono::steady_clock::time_point firstFrameAt() const { return firstFrameAt_; }
    std::chrono::steady_clock::time_point lastFrameAt() const { return lastFrameAt_; }
    // Frames presented so far, those drawn inside a handler's doEvents or wait included.
    long framesDrawn() const { return framesDrawn_; }
    // Called once, right after the first frame.
    std::function<void()> onFirstFrame;
    // Called after every frame.
    std::function<void()> onFrame;

    // What the player does, in the words of a replay script. Unset, the window hands it to the
    // game at once; a recording sets it to write it down and deliver it on the game's clock.
    void setInputSink(std::function<void(const headless::ScriptInput&)> sink) { sink_ = std::move(sink); }
    // A replay: the player's keys are the playback's own (this gets each key pressed) and nothing
    // the player does reaches the game or the views.
    void setPlaybackKeys(std::function<void(SDL_Keycode)> keys);
    // A word at the right of the menu bar, so a replay is not taken for a game (empty: none).
    void setPlaybackCaption(std::string caption) { playbackCaption_ = std::move(caption); }
    // A menu of the menu bar held open by a replay; empty closes it.
    void holdMenuOpen(const std::string& menu);
    // For a game on a clock of its own (record and replay): its loop calls these to take input,
    // show frames at the display's rate and wait for either.
    void takeInput() { pollInput(); }
    void drawFrameIfDue() { presentFrameIfDue(); }
    void drawFrameNow() { drawFrame(); }
    // When the next frame is due; never, while the window is hidden and draws none.
    double nextFrameDue() const { return hidden_ ? std::numeric_limits<double>::infinity() : nextFrame_; }
    // Sleeps until input arrives or the window's time reaches `until`, never past it.
    void waitForInput(double until);
    void hide() { SDL_HideWindow(window_); }

private:
    // The loop pass's steps in this window.
    double currentTime() override { return timeOfDay(); }
    void pollInput() override;
    void presentFrameIfDue() override;
    void sleepUntil(double until) override;

    void startPictures(const Pictures& pictures);
    // The window as big as the screen, its GL context, and the display's size and rate.
    void openWindow(const SDL_Rect& bounds);
    void handleEvent(const SDL_Event& e);
    // Follows the window's visibility and focus; true when the player has just left it.
    bool windowLeft(Uint8 event);
    // Escape: an open menu or the file-open dialog, else the levels dialog or the speech window,
    // whichever is in front.
    void closeFrontView(Game& g);
    void runPosted();
    void drawFrame();
    void runDeferred();
    void drawMessageFrame(ImGuiDialogs& box);
    // A frame's ImGui start, and its drawing and swap once ImGui::Render has run.
    void beginImGuiFrame();
    void endImGuiFrame();

    SDL_Window* window_ = nullptr;
    SDL_GLContext gl_ = nullptr;
    int displayW_ = 1024, displayH_ = 768;
    Uint64 start_ = 0;
    double frameInterval_ = 1.0 / 60;
    // When the next frame is due, however it is drawn (the idle loop, doEvents, presentFrame).
    double nextFrame_ = 0;
    long framesDrawn_ = 0;
    std::chrono::steady_clock::time_point firstFrameAt_{};
    std::chrono::steady_clock::time_point lastFrameAt_{};
    bool inFrame_ = false;
    bool wasActive_ = false;
    bool hadFocus_ = false;
    bool hidden_ = false;  // minimised or hidden: nothing is drawn
    // Hidden, the loop wakes at most this often for the timers: fewer than Timers::maxCatchUp
    // runs of the fastest tick fall due between two wakes, so none is dropped.
    static constexpr double hiddenWakeInterval = 1.0 / 25;
    double lastWake_ = 0;
    FramePointer pointer_;  // from the motion and button events themselves
    std::vector<ScreenRect> imguiWindows_;  // where menus and dialogs were drawn last frame
    bool overImGuiWindow(float x, float y) const;
    bool dialogHasFocus_ = false;  // keys typed into a dialog are the dialog's
    Game* game_ = nullptr;
    ImGuiDialogs* dialogs_ = nullptr;
    std::function<void(const headless::ScriptInput&)> sink_;
    std::function<void(SDL_Keycode)> playbackKeys_;
    std::string heldMenu_;
    std::string playbackCaption_;
    // Hands one piece of the player's input to the sink, or to the game at once.
    void give(const headless::ScriptInput& input);
    void handlePlaybackEvent(const SDL_Event& e);
    TextureCache textures_;
    StillWindowCache stillWindows_;
    CockpitInstruments cockpit_;
    LabelFonts fonts_;
    std::mutex postMutex_;
    std::vector<std::function<void()>> posted_;
    std::vector<std::function<void()>> deferred_;
};

}  // namespace sc
