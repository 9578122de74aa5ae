#pragma once
// A mission as a script of timed inputs: what the headless runner plays, what `--replay` plays in
// the window and what `--record` writes. One language, read and written here.
//
// Lines (# starts a comment line):
//   seed N                   the random seed (default 1)
//   screen W H               the logical screen in twips (default 15360 11520)
//   setting TEXT             the next line of the settings file the game starts from
//   at T INPUT               an input, T seconds after the cockpit opened
//   run T                    play until T seconds after the cockpit opened
//   digest                   print the state
//   soak TICKS               random play from the seed, checking invariants; ends the script
// Inputs (positions in window twips):
//   key C | key CODE         a typed character, or its code (two digits or more) for a blank
//                            or control character
//   move X Y [BUTTONS SHIFT] the pointer moved
//   down B X Y [SHIFT]       a mouse button pressed
//   joy X Y BUTTONS | unjoy  the joystick's state, or the joystick unplugged
//   menu NAME                a menu item chosen
//   clip TEXT                text arrived on the clipboard (\n, \r, \t and \\ escaped)
//   leave | back             the player left the window, or came back to it
//   close levels|speech      Escape closed the levels dialog or the speech window
//   ok                       OK pressed on the message box
//   menubar [NAME]           the menu bar's NAME menu opened, or closed (only what is shown)
//   quit                     the window closed
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "state/JoystickReader.h"
#include "state/Menus.h"

namespace sc::headless {

struct ScriptInput {
    enum class Kind { key, move, down, joy, unjoy, menu, clip, leave, back, close, ok, menubar, quit };
    ScriptInput() = default;
    explicit ScriptInput(Kind k) : kind(k) {}
    Kind kind = Kind::key;
    int key = 0;
    float x = 0, y = 0;
    int buttons = 0, shift = 0;  // for a press, `buttons` is the one button
    JoystickState joystick;
    MenuId menu = MenuId::exitGame;
    std::string text;  // clipboard text; the view closed; the menu bar's menu
};

struct ScriptStep {
    enum class Kind { input, run, digest, soak };
    Kind kind = Kind::input;
    int line = 0;
    double at = 0;  // an input's time, or the time a run ends
    std::uint64_t ticks = 0;
    ScriptInput input;
};

struct ReplayScript {
    std::uint64_t seed = 1;
    float screenW = 15360, screenH = 11520;
    std::vector<std::string> settings;
    std::vector<ScriptStep> steps;
};

struct ScriptError {
    int line = 0;
    std::string message;
    // "line N: message", as both programs print it.
    std::string text() const;
};

// The whole script, or the first line that is wrong.
std::optional<ReplayScript> parseScript(std::istream& in, ScriptError& error);
// The line that records `input` at `seconds` (milliseconds kept), read back as the same input.
std::string scriptLine(double seconds, const ScriptInput& input);
// A menu item's name in scripts, and back.
std::string menuName(MenuId id);
std::optional<MenuId> menuNamed(const std::string& name);

}  // namespace sc::headless
