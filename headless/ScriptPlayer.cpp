/*
 * Plays a parsed script against a game on a virtual clock. HeadlessScriptRun starts the game with
 * the script's settings and takes the loop time after the start as second 0. play then walks the
 * steps: inputs are queued on the loop, and run steps move time on so that performInput delivers
 * them. Once ProgramEnded is caught, only digests are still carried out.
 */
#include "headless/ScriptPlayer.h"

#include <fstream>
#include <ostream>

#include "game/Commands.h"
#include "game/HeldInput.h"
#include "game/InputRouting.h"
#include "game/LevelsDialog.h"
#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "game/StateDigest.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindowCommands.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"

namespace sc::headless {

void performInput(ScriptTargets& to, const ScriptInput& input) {
    Game& g = *to.game;
    using K = ScriptInput::Kind;
    switch (input.kind) {
        case K::key: dispatchInput(g, [&g, key = input.key] { onKeyTyped(g, key); }); break;
        case K::move:
            dispatchInput(g, [&g, input] { routeMouseMove(g, input.x, input.y, input.buttons, input.shift); });
            break;
        case K::down:
            dispatchInput(g, [&g, input] { routeMouseDown(g, input.x, input.y, input.buttons, input.shift); });
            break;
        case K::joy:
            // No handler is called: the game finds the new state when it next reads the stick.
            to.joystick->attached = true;
            to.joystick->state = input.joystick;
            break;
        case K::unjoy: to.joystick->attached = false; break;
        case K::menu: dispatchInput(g, [&g, id = input.menu] { onMenuClicked(g, id); }); break;
        case K::clip:
            to.clipboard->text = input.text;
            // New text is spoken at once when the voice is idle, as the window's clipboard watch does.
            runHandler([&g] { clipboardTextArrived(g); });
            break;
        case K::leave: dispatchInput(g, [&g] { playerLeftWindow(g); }); break;
        case K::back: runHandler([&g] { onCockpitActivated(g); }); break;
        case K::close:
            if (input.text == "levels") runHandler([&g] { unloadLevelsDialog(g); });
            else
                runHandler([&g] { closeButton(g); });
            break;
        case K::ok:
            // HeadlessScriptRun leaves pressOk and showMenu empty, so ok and menubar do nothing
            // there.
            if (to.pressOk) to.pressOk();
            break;
        case K::menubar:
            if (to.showMenu) to.showMenu(input.text);
            break;
        case K::quit: endProgram(g);
    }
}

// Without setting lines an existing file is left alone. Binary mode keeps the explicit CRLF from
// being widened on Windows.
void writeScriptSettings(const ReplayScript& script) {
    if (script.settings.empty()) return;
    std::ofstream out(settingsFileName, std::ios::binary);
    for (const std::string& line : script.settings) out << line << "\r\n";
}

// The loop wants an absolute time: a delay of 0.7 at loop time 12 is due at 12.7. loop is held by
// reference and must outlive the schedule.
void letSpeechTakeTime(TimedSpeech& speech, VirtualLoop& loop) {
    speech.schedule = [&loop](double delay, std::function<void()> event) {
        loop.at(loop.now + delay, std::move(event));
    };
}

namespace {

// Settings and speech timing must be in place before start, which already runs the game's load
// handler.
Game& startForScript(HeadlessMachine& m, const ReplayScript& script) {
    writeScriptSettings(script);
    letSpeechTakeTime(m);
    return m.start();
}

}  // namespace

// Each member uses the ones before it, so the class has to declare machine, game and player in
// this order.
HeadlessScriptRun::HeadlessScriptRun(const ReplayScript& script)
    : machine(script.seed, script.screenW, script.screenH),
      game(startForScript(machine, script)),
      player(script, ScriptTargets{&game, &machine.joystick, &machine.clipboard, {}, {}}, machine.loop, machine.speech,
             machine.loop.now) {}

ScriptPlayer::ScriptPlayer(const ReplayScript& script, ScriptTargets targets, VirtualLoop& loop, TimedSpeech& speech,
                           double origin)
    : script_(script), targets_(std::move(targets)), loop_(loop), speech_(speech), origin_(origin) {}

// Returns a soak step for the caller to carry out, leaving later steps unplayed, or null when the
// script is through.
const ScriptStep* ScriptPlayer::play(std::ostream& out) {
    auto digest = [&] {
        out << stateDigest(*targets_.game, loop_.now - origin_);
        // What the announcer said since the last digest.
        for (; saidReported_ < speech_.spoken.size(); ++saidReported_)
            out << "said \"" << speech_.spoken[saidReported_].first << "\"\n";
        out.flush();
    };
    for (const ScriptStep& step : script_.steps) {
        // Once the game has ended, the script can only ask how it ended.
        if (ended_) {
            if (step.kind == ScriptStep::Kind::digest) digest();
            continue;
        }
        try {
            switch (step.kind) {
                case ScriptStep::Kind::run:
                    // With origin 2, run 3 plays until loop time 5; a run whose time has already
                    // passed does nothing.
                    if (origin_ + step.at > loop_.now) loop_.runFor(origin_ + step.at - loop_.now);
                    break;
                case ScriptStep::Kind::soak: return &step;
                case ScriptStep::Kind::digest: digest(); break;
                case ScriptStep::Kind::input:
                    // Only queued here: the input happens when a later run reaches its time. The
                    // event holds this, so the player must outlive it.
                    loop_.at(origin_ + step.at, [this, input = step.input] { performInput(targets_, input); });
                    break;
            }
        } catch (const ProgramEnded&) {
            ended_ = true;
            out << "ended\n";
        }
    }
    return nullptr;
}

}  // namespace sc::headless
