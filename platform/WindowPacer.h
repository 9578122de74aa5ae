#pragma once
// Holds a recorded or replayed game's virtual clock to the wall clock in the game window: frames
// at the display's rate, the player's input taken meanwhile, a replay paused or stopped.
#include <functional>
#include <limits>

#include "headless/VirtualLoop.h"

namespace sc {

class SdlApp;

class WindowPacer : public headless::Pacer {
public:
    // `speed` is virtual seconds per wall second (1 plays in real time).
    WindowPacer(SdlApp& app, double speed = 1);
    // The virtual time `now` is shown from this moment on.
    void start(double now);
    // The virtual time the wall clock shows.
    double virtualNow() const;
    // Called on every wake, before anything else (the recording's joystick reading).
    std::function<void()> onWake;
    // A recording tells the pacer of each input it scheduled, so the wait ends for it.
    void inputScheduledAt(double at);
    void togglePause();
    // The rest of the script plays at once, unseen.
    void stop();
    bool stopped() const { return stopped_; }
    bool paused() const { return paused_; }

    double waitUntil(double from, double until) override;
    void showFrameAt(double at) override;

private:
    // A stall (the machine busy, the process stopped) is not made up by a rush: past this much
    // behind, the clock carries on from where the game is.
    static constexpr double mostBehind = 0.25;
    void wake();
    SdlApp& app_;
    double speed_;
    double virtualBase_ = 0, wallBase_ = 0;
    bool paused_ = false, stopped_ = false;
    double earliestInput_ = std::numeric_limits<double>::infinity();
};

}  // namespace sc
