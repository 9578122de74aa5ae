#include "platform/X11Clipboard.h"

#include <SDL.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <chrono>

namespace sc {

namespace {

using Clock = std::chrono::steady_clock;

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

// The clipboard thread's X connection, and what the server told it between fetches.
struct Connection {
    Display* d = nullptr;
    Window w = 0;
    Atom clipboard = None, utf8 = None, incr = None, prop = None;
    int fixesEventBase = -1;  // -1: the server cannot tell of new owners; the clipboard is polled
    bool ownerChanged = true;  // at start: text copied before the game was
    int wakeFd = -1;
    const std::atomic<bool>* cancel = nullptr;

    void note(const XEvent& ev) {
        if (fixesEventBase >= 0 && ev.type == fixesEventBase + XFixesSelectionNotify &&
            reinterpret_cast<const XFixesSelectionNotifyEvent&>(ev).selection == clipboard)
            ownerChanged = true;
    }

    // Wait until the server sends something, at most `ms` (-1: no limit). False once the game quits.
    bool waitInput(int ms) {
        if (*cancel) return false;
        if (XPending(d)) return true;
        if (wakeFd < 0 && (ms < 0 || ms > 100)) ms = 100;  // nothing to wake us: look at `cancel` often
        pollfd fds[2] = {{ConnectionNumber(d), POLLIN, 0}, {wakeFd, POLLIN, 0}};
        ::poll(fds, wakeFd >= 0 ? 2 : 1, ms);
        if (wakeFd >= 0 && (fds[1].revents & POLLIN)) {
            char drained[64];
            while (::read(wakeFd, drained, sizeof drained) > 0) {
            }
        }
        return !*cancel;
    }

    // Wait for an event of `type` on our window, giving up at `deadline`. Other events are noted.
    bool waitFor(int type, XEvent& ev, Clock::time_point deadline) {
        for (;;) {
            while (XPending(d)) {
                XNextEvent(d, &ev);
                if (ev.type == type && ev.xany.window == w) return true;
                note(ev);
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
            if (left <= 0 || !waitInput(static_cast<int>(left))) return false;
        }
    }

    // The clipboard's text now: empty when it has no owner, no text, or the owner does not answer.
    std::string fetch(Clock::duration patience = std::chrono::seconds(2)) {
        if (XGetSelectionOwner(d, clipboard) == None) return {};
        XConvertSelection(d, clipboard, utf8, prop, w, CurrentTime);
        XFlush(d);
        XEvent ev;
        // An owner that never answers costs this thread its patience, never the game.
        if (!waitFor(SelectionNotify, ev, Clock::now() + patience) || ev.xselection.property == None) return {};
        Atom type = None;
        std::string text = readProperty(d, w, prop, type);
        XDeleteProperty(d, w, prop);
        XFlush(d);
        if (type != incr) return text;
        // Large texts come in pieces, each announced by a property change.
        text.clear();
        for (;;) {
            XEvent pe;
            bool got = false;
            const auto deadline = Clock::now() + patience;
            while (waitFor(PropertyNotify, pe, deadline)) {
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
            if (text.size() < X11Clipboard::maxBytes)
                text.append(chunk, 0, std::min(chunk.size(), X11Clipboard::maxBytes - text.size()));
        }
        return text;
    }
};

}  // namespace

X11Clipboard::X11Clipboard(std::function<void()> onNewText) : onNewText_(std::move(onNewText)) {
    if (::pipe2(wakePipe_, O_CLOEXEC | O_NONBLOCK) != 0) wakePipe_[0] = wakePipe_[1] = -1;
    worker_ = std::thread([this] { run(); });
}

X11Clipboard::~X11Clipboard() {
    cancel_ = true;
    if (wakePipe_[1] >= 0) (void)!::write(wakePipe_[1], "q", 1);
    worker_.join();
    for (int fd : wakePipe_)
        if (fd >= 0) ::close(fd);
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

unsigned X11Clipboard::requestPaste() {
    unsigned number;
    {
        std::lock_guard lock(mutex_);
        number = ++pasteAsked_;
    }
    if (wakePipe_[1] >= 0) (void)!::write(wakePipe_[1], "p", 1);
    return number;
}

std::optional<std::string> X11Clipboard::pasteAnswer(unsigned number) {
    std::lock_guard lock(mutex_);
    if (pasteAnswered_ != number) return std::nullopt;
    return pasteText_;
}

void X11Clipboard::publish(const std::string& text, unsigned startGeneration) {
    {
        std::lock_guard lock(mutex_);
        if (generation_ != startGeneration || text == latest_) return;
        latest_ = text;
    }
    if (!text.empty() && onNewText_) onNewText_();
}

void X11Clipboard::run() {
    Connection c;
    c.d = XOpenDisplay(nullptr);
    if (!c.d) return;  // no X server: the clipboard stays empty
    Display* d = c.d;
    c.w = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSelectInput(d, c.w, PropertyChangeMask);
    c.clipboard = XInternAtom(d, "CLIPBOARD", False);
    c.utf8 = XInternAtom(d, "UTF8_STRING", False);
    c.incr = XInternAtom(d, "INCR", False);
    c.prop = XInternAtom(d, "SPACECOMBAT_CLIP", False);
    c.wakeFd = wakePipe_[0];
    c.cancel = &cancel_;
    int errorBase = 0;
    if (XFixesQueryExtension(d, &c.fixesEventBase, &errorBase))
        // A vanished owner empties the clipboard, so it counts as a change too.
        XFixesSelectSelectionInput(d, c.w, c.clipboard,
                                   XFixesSetSelectionOwnerNotifyMask | XFixesSelectionWindowDestroyNotifyMask |
                                       XFixesSelectionClientCloseNotifyMask);
    else
        c.fixesEventBase = -1;
    XFlush(d);
    while (!cancel_) {
        unsigned paste;
        {
            std::lock_guard lock(mutex_);
            paste = pasteAsked_ != pasteAnswered_ ? pasteAsked_ : 0;
        }
        if (paste != 0) {
            // Asked afresh, not the text last seen: the player pastes what is there now.
            std::string text = c.fetch(pasteWait);
            if (cancel_) break;
            std::lock_guard lock(mutex_);
            pasteText_ = std::move(text);
            pasteAnswered_ = paste;
            continue;
        }
        if (!c.ownerChanged) {
            const bool polling = c.fixesEventBase < 0;
            if (!c.waitInput(polling ? 400 : -1)) break;
            while (XPending(d)) {
                XEvent ev;
                XNextEvent(d, &ev);
                c.note(ev);
            }
            if (polling) c.ownerChanged = true;
            continue;
        }
        c.ownerChanged = false;
        unsigned startGeneration;
        {
            std::lock_guard lock(mutex_);
            startGeneration = generation_;
        }
        const std::string text = c.fetch();
        if (cancel_) break;
        // A newer owner came while this one answered: its text is the one wanted.
        if (c.ownerChanged) continue;
        publish(text, startGeneration);
    }
    XDestroyWindow(d, c.w);
    XCloseDisplay(d);
}

}  // namespace sc
