#pragma once
// What the core needs from the machine. The platform implements these over SDL and friends;
// the tests implement them with fakes (virtual clock, scripted numbers, recording devices).
#include <optional>
#include <string>
#include <vector>

namespace sc {

struct EventLoop {
    virtual ~EventLoop() = default;
    // Seconds since an arbitrary origin; monotonic.
    virtual double timeOfDay() = 0;
    // Run pending input and due timers once; never blocks for a frame.
    virtual void doEvents() = 0;
    // Sleep until the next due timer or input, but not past the deadline (timeOfDay units).
    virtual void sleepUntilNextEvent(double deadline) = 0;
    // Show one frame of an animation running inside a handler, the game going on meanwhile.
    virtual void presentFrame() { doEvents(); }
};

struct RandomSource {
    virtual ~RandomSource() = default;
    // Uniform in [0, 1).
    virtual double next() = 0;
};

struct Clipboard {
    virtual ~Clipboard() = default;
    // Empty when the clipboard holds no text or cannot be read right now.
    virtual std::string getText() = 0;
    virtual void setText(const std::string& text) = 0;
};

struct FileFilter {
    std::string description;
    std::string pattern;  // e.g. "*.txt"
};

struct Dialogs {
    virtual ~Dialogs() = default;
    // A message box with one OK button.
    virtual void messageBox(const std::string& text, const std::string& caption) = 0;
    // Non-blocking file-open dialog; the chosen path arrives later through the callback the
    // caller registered, so nothing waits on the player.
    virtual void openFile(const std::string& title, const std::vector<FileFilter>& filters, int selectedFilter) = 0;
    // A fatal start-up or shutdown error for the player.
    virtual void reportError(const std::string& text) = 0;
};

struct SoundDevice;
struct SpeechEngine;
struct JoystickReader;
struct Rumble;

// The machine one game runs on.
struct Machine {
    EventLoop* loop = nullptr;
    RandomSource* random = nullptr;
    SoundDevice* sound = nullptr;
    SpeechEngine* speech = nullptr;
    JoystickReader* joystick = nullptr;
    Rumble* rumble = nullptr;  // may stay null: nothing in the game depends on it
    Clipboard* clipboard = nullptr;
    Dialogs* dialogs = nullptr;
};

// Thrown by the quitting commands once the unload handler has run; the outermost loop ends the
// program. It is not a std::exception, so handler boundaries let it through.
struct ProgramEnded {};

}  // namespace sc

namespace sc {
// An error at start-up or shutdown: the program ends with this message and a non-zero status.
struct FatalError {
    std::string message;
};
}  // namespace sc
