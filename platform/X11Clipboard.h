#pragma once
// The clipboard, read on a thread of its own with its own X connection: an owner that is slow
// or never answers cannot stall the game; the game sees the latest text that did arrive. The
// server tells the thread of each new clipboard owner, so copied text is fetched at once.
#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "state/Machine.h"

namespace sc {

class X11Clipboard : public Clipboard {
public:
    // `onNewText` runs on the clipboard thread each time non-empty text different from the last
    // arrives; it must only hand the news on (post it to the UI thread).
    explicit X11Clipboard(std::function<void()> onNewText = {});
    ~X11Clipboard() override;
    std::string getText() override;
    void setText(const std::string& text) override;

    // Longest clipboard text taken in; more is cut off (bytes).
    static constexpr std::size_t maxBytes = 8 * 1024 * 1024;

    // A paste asks the clipboard thread for the text now and returns at once: the game never
    // waits on an owner. Returns the request's number; a newer request replaces an older one.
    unsigned requestPaste();
    // The text for paste request `number`, once the thread has it: empty when the owner did not
    // answer within `pasteWait`.
    std::optional<std::string> pasteAnswer(unsigned number);
    // How long a paste waits for the clipboard's owner before it pastes nothing.
    static constexpr std::chrono::milliseconds pasteWait{500};

private:
    void run();
    // Keep `text` unless the game set the clipboard since `startGeneration`.
    void publish(const std::string& text, unsigned startGeneration);
    std::thread worker_;
    std::function<void()> onNewText_;
    std::mutex mutex_;
    // Ends the thread's waits at once when the game quits: a byte written here wakes its poll.
    int wakePipe_[2] = {-1, -1};
    std::atomic<bool> cancel_{false};
    std::string latest_;
    unsigned generation_ = 0;
    unsigned pasteAsked_ = 0, pasteAnswered_ = 0;  // request numbers
    std::string pasteText_;
};

}  // namespace sc
