#include "platform/SessionEnd.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace sc {

namespace {

volatile std::sig_atomic_t hungUp = 0;
std::function<void()> onLostDisplay;
std::thread::id uiThread;
std::atomic<bool> lostOnce{false};

void onHangup(int) { hungUp = 1; }

// Xlib ends the process if this returns, so it never does.
int displayLost(Display*) {
    // The clipboard thread's own connection breaks too; only the UI thread may touch the game,
    // and it will find its own connection broken at its next event poll.
    if (std::this_thread::get_id() != uiThread || lostOnce.exchange(true))
        for (;;) pause();
    std::fputs("spacecombat: the connection to the display was lost\n", stderr);
    if (onLostDisplay) onLostDisplay();
    std::fflush(stderr);
    _exit(1);
}

// Xlib's own handler ends the program on any protocol error. Such errors are races with other
// clients, such as a program that asked for our clipboard text and closed its window before
// the answer came: the request fails and the game goes on.
int protocolError(Display*, XErrorEvent* e) {
    std::fprintf(stderr, "spacecombat: the display refused a request (error %d, request %d)\n", e->error_code,
                 e->request_code);
    return 0;
}

}  // namespace

void watchSessionEnd(std::function<void()> saveAndReport) {
    onLostDisplay = std::move(saveAndReport);
    uiThread = std::this_thread::get_id();
    struct sigaction action {};
    action.sa_handler = onHangup;
    sigemptyset(&action.sa_mask);
    sigaction(SIGHUP, &action, nullptr);
    XSetIOErrorHandler(displayLost);
    XSetErrorHandler(protocolError);
}

bool takeHangup() {
    if (!hungUp) return false;
    hungUp = 0;
    return true;
}

}  // namespace sc
