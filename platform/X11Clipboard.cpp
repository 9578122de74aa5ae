#include "platform/X11Clipboard.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <chrono>

namespace sc {

namespace {

using Clock = std::chrono::steady_clock;

// Wait for an event of `type` on `window`, giving up at `deadline`.
bool waitFor(Display* d, Window window, int type, XEvent& ev, Clock::time_point deadline, std::atomic<bool>* cancel = nullptr) {
    for (;;) {
        while (XPending(d)) {
            XNextEvent(d, &ev);
            if (ev.type == type && ev.xany.window == window) return true;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
        if (left <= 0 || (cancel && *cancel)) return false;
        pollfd pfd{ConnectionNumber(d), POLLIN, 0};
        ::poll(&pfd, 1, static_cast<int>(std::min<long long>(left, 100)));
    }
}

std::string readProperty(Display* d, Window w, Atom prop, Atom& type) {
    std::string out;
    long offset = 0;
    for (;;) {
        Atom actual;
        int format;
        unsigned long items, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(d, w, prop, offset, 1 << 20, False, AnyPropertyType, &actual, &format, &items, &after, &data) !=
            Success)
            break;
        type = actual;
        if (data) {
            const std::size_t bytes = items * static_cast<std::size_t>(format / 8);
            if (out.size() < X11Clipboard::maxBytes)
                out.append(reinterpret_cast<char*>(data), std::min(bytes, X11Clipboard::maxBytes - out.size()));
            XFree(data);
        }
        offset += static_cast<long>(items * static_cast<unsigned long>(format / 8) / 4);
        if (after == 0 || out.size() >= X11Clipboard::maxBytes) break;
    }
    return out;
}

}  // namespace

X11Clipboard::X11Clipboard() { worker_ = std::thread([this] { run(); }); }

X11Clipboard::~X11Clipboard() {
    {
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    cancel_ = true;
    wake_.notify_all();
    worker_.join();
}

std::string X11Clipboard::getText() {
    std::lock_guard lock(mutex_);
    return latest_;
}

void X11Clipboard::setText(const std::string& text) {
    {
        std::lock_guard lock(mutex_);
        latest_ = text;
        ++generation_;  // a read started before this is stale
    }
    SDL_SetClipboardText(text.c_str());
}

void X11Clipboard::run() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) return;  // no X server: the clipboard stays empty
    Window w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, w, PropertyChangeMask);
    const Atom clipboard = XInternAtom(d, "CLIPBOARD", False);
    const Atom utf8 = XInternAtom(d, "UTF8_STRING", False);
    const Atom incr = XInternAtom(d, "INCR", False);
    const Atom prop = XInternAtom(d, "SPACECOMBAT_CLIP", False);
    for (;;) {
        unsigned startGeneration;
        {
            std::unique_lock lock(mutex_);
            wake_.wait_for(lock, std::chrono::milliseconds(400), [this] { return stop_; });
            if (stop_) break;
            startGeneration = generation_;
        }
        std::string text;
        if (XGetSelectionOwner(d, clipboard) != None) {
            XConvertSelection(d, clipboard, utf8, prop, w, CurrentTime);
            XFlush(d);
            XEvent ev;
            // An owner that never answers costs this thread two seconds, never the game.
            if (waitFor(d, w, SelectionNotify, ev, Clock::now() + std::chrono::seconds(2), &cancel_) &&
                ev.xselection.property != None) {
                Atom type = None;
                text = readProperty(d, w, prop, type);
                XDeleteProperty(d, w, prop);
                XFlush(d);
                if (type == incr) {
                    // Large texts come in pieces, each announced by a property change.
                    text.clear();
                    for (;;) {
                        XEvent pe;
                        bool got = false;
                        const auto deadline = Clock::now() + std::chrono::seconds(2);
                        while (waitFor(d, w, PropertyNotify, pe, deadline, &cancel_)) {
                            if (pe.xproperty.atom == prop && pe.xproperty.state == PropertyNewValue) {
                                got = true;
                                break;
                            }
                        }
                        if (!got) break;
                        Atom t;
                        std::string chunk = readProperty(d, w, prop, t);
                        XDeleteProperty(d, w, prop);
                        XFlush(d);
                        if (chunk.empty()) break;
                        if (text.size() < maxBytes) text.append(chunk, 0, std::min(chunk.size(), maxBytes - text.size()));
                    }
                }
            }
        }
        std::lock_guard lock(mutex_);
        if (generation_ == startGeneration) latest_ = text;
    }
    XDestroyWindow(d, w);
    XCloseDisplay(d);
}

}  // namespace sc
