#pragma once
// Plays a script's steps against a game on virtual time: its inputs at their times, its runs,
// and the state it prints. The headless runner and the game window's replay share it, so both
// reach the same state from the same script.
#include <functional>
#include <iosfwd>
#include <string>

#include "headless/HeadlessDevices.h"
#include "headless/HeadlessMachine.h"
#include "headless/ReplayScript.h"
#include "headless/VirtualLoop.h"

namespace sc {
struct Game;
}

namespace sc::headless {

// What a script's inputs reach.
struct ScriptTargets {
    Game* game = nullptr;
    SettableJoystick* joystick = nullptr;
    MemoryClipboard* clipboard = nullptr;
    // Only a window has these: the message box's OK, and a menu of the menu bar shown open.
    std::function<void()> pressOk;
    std::function<void(const std::string& menu)> showMenu;
};

// Deliver one input now, as the window delivers the player's.
void performInput(ScriptTargets& to, const ScriptInput& input);

// The settings file the script starts from, written into the current folder before the game starts.
void writeScriptSettings(const ReplayScript& script);

class ScriptPlayer {
public:
    // `origin` is the loop's time when the cockpit opened: script times count from it.
    ScriptPlayer(const ReplayScript& script, ScriptTargets targets, VirtualLoop& loop, TimedSpeech& speech,
                 double origin);
    // Plays the steps in order, writing digests and what was said to `out`. Returns the soak step
    // when one comes (the caller runs it), or null at the end of the script. When the game ends
    // (ProgramEnded is caught), "ended" is written and only the digests after it are still given.
    const ScriptStep* play(std::ostream& out);
    bool ended() const { return ended_; }

private:
    const ReplayScript& script_;
    ScriptTargets targets_;
    VirtualLoop& loop_;
    TimedSpeech& speech_;
    double origin_;
    std::size_t saidReported_ = 0;
    bool ended_ = false;
};

// A script played as the headless runner plays it: a machine of its own in a scratch folder, its
// voice taking time, its settings written, the cockpit open and the player ready.
struct HeadlessScriptRun {
    explicit HeadlessScriptRun(const ReplayScript& script);
    HeadlessMachine machine;
    Game& game;
    ScriptPlayer player;
};

// Lets the headless voice take time on the loop's clock, as a voice does.
void letSpeechTakeTime(TimedSpeech& speech, VirtualLoop& loop);
inline void letSpeechTakeTime(HeadlessMachine& m) { letSpeechTakeTime(m.speech, m.loop); }

}  // namespace sc::headless
