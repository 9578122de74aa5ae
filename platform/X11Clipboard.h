#pragma once
// The clipboard, read on a thread of its own with its own X connection: an owner that is slow
// or never answers cannot stall the game; the game sees the latest text that did arrive.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>

#include "game/Machine.h"

namespace sc {

class X11Clipboard : public Clipboard {
public:
    X11Clipboard();
    ~X11Clipboard() override;
    std::string getText() override;
    void setText(const std::string& text) override;

    // Longest clipboard text taken in; more is cut off (bytes).
    static constexpr std::size_t maxBytes = 8 * 1024 * 1024;

private:
    void run();
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
    // Ends a wait for a slow clipboard owner at once when the game quits.
    std::atomic<bool> cancel_{false};
    std::string latest_;
    unsigned generation_ = 0;
};

}  // namespace sc
