#include "platform/WindowPacer.h"

#include <algorithm>

#include "platform/SdlApp.h"

namespace sc {

WindowPacer::WindowPacer(SdlApp& app, double speed) : app_(app), speed_(speed > 0 ? speed : 1) {}

void WindowPacer::start(double now) {
    virtualBase_ = now;
    wallBase_ = app_.timeOfDay();
}

double WindowPacer::virtualNow() const {
    if (paused_) return virtualBase_;
    return virtualBase_ + (app_.timeOfDay() - wallBase_) * speed_;
}

void WindowPacer::inputScheduledAt(double at) { earliestInput_ = std::min(earliestInput_, at); }

void WindowPacer::togglePause() {
    // The clock stops where it is shown and goes on from there.
    virtualBase_ = virtualNow();
    wallBase_ = app_.timeOfDay();
    paused_ = !paused_;
}

void WindowPacer::stop() {
    stopped_ = true;
    app_.hide();
}

void WindowPacer::wake() {
    app_.takeInput();
    if (onWake) onWake();
}

double WindowPacer::waitUntil(double, double until) {
    earliestInput_ = std::numeric_limits<double>::infinity();
    for (;;) {
        wake();
        if (stopped_) return until;
        if (earliestInput_ < until) return earliestInput_;
        const double shown = virtualNow();
        if (shown >= until) {
            if (shown - until > mostBehind) start(until);
            return until;
        }
        app_.drawFrameIfDue();
        const double wallUntil = wallBase_ + (until - virtualBase_) / speed_;
        app_.waitForInput(paused_ ? app_.nextFrameDue() : std::min(wallUntil, app_.nextFrameDue()));
    }
}

void WindowPacer::showFrameAt(double at) {
    for (;;) {
        wake();
        if (stopped_) return;
        const double shown = virtualNow();
        if (shown >= at) {
            if (shown - at > mostBehind) start(at);
            break;
        }
        const double wallAt = wallBase_ + (at - virtualBase_) / speed_;
        app_.waitForInput(paused_ ? app_.nextFrameDue() : wallAt);
        if (paused_) app_.drawFrameIfDue();
    }
    // Each round of an animation is a frame of its own at the display's rate; faster than that,
    // only those that fall due are drawn.
    if (speed_ <= 1) app_.drawFrameNow();
    else
        app_.drawFrameIfDue();
}

}  // namespace sc
