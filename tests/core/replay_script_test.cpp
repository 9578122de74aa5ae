/*
 * Checks the text scripts that drive the headless game from three sides: faulty lines are refused
 * with their number, single inputs survive being written and read again, and a recorded session
 * replays to the state it ended in. In the last check a Pacer hands timed inputs to a
 * ScriptRecorder while the loop runs, the recorder writes script text, parseScript reads it, and a
 * second machine plays the result. That second run is given only the text, so its start lines,
 * inputs and end must carry what the final digest depends on.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/SettingsFile.h"
#include "game/StateDigest.h"
#include "headless/HeadlessMachine.h"
#include "headless/ReplayScript.h"
#include "headless/ScriptPlayer.h"
#include "headless/ScriptRecorder.h"
#include "state/Game.h"

using namespace sc::headless;

namespace {

TEST(ReplayScript, AWrongLineIsNamedWithItsNumberAndNothingIsPlayed) {
    struct Case {
        const char* script;
        int line;
        const char* message;
    };
    const Case cases[] = {
        {"seed 1\n# a comment\nat 1 menu Foo\n", 3, "unknown menu item: Foo"},
        {"seed x\n", 1, "seed needs one whole number"},
        {"run 10\nrun ten\n", 2, "run needs a time in seconds"},
        {"run -1\n", 1, "run needs a time in seconds"},
        {"at 1\n", 1, "at needs an input after its time"},
        {"at soon key g\n", 1, "at needs a time in seconds"},
        {"at 1 fly away\n", 1, "unknown input 'fly'"},
        {"at 1 key gg\n", 1, "key 'gg' is neither one character nor a code from 0 to 255"},
        {"at 1 key 300\n", 1, "key '300' is neither one character nor a code from 0 to 255"},
        {"at 1 move 10\n", 1, "move needs X Y"},
        {"at 1 move 10 20 1\n", 1, "move takes X Y, or X Y BUTTONS SHIFT"},
        {"at 1 down 1 10 nan\n", 1, "down needs BUTTON X Y"},
        {"at 1 joy 1 2\n", 1, "joy needs X Y BUTTONS"},
        {"at 1 close door\n", 1, "close needs levels or speech"},
        {"at 1 quit now\n", 1, "too many words for quit"},
        {"digest please\n", 1, "digest takes nothing more"},
        {"screen 0 11520\n", 1, "screen needs a width and a height in twips"},
        {"\n\nwarp 9\n", 3, "unknown command 'warp'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        std::istringstream in(c.script);
        ScriptError error;
        EXPECT_FALSE(parseScript(in, error));
        EXPECT_EQ(error.text(), "line " + std::to_string(c.line) + ": " + c.message);
    }
}

// Fields are compared with exact equality, floats included, so scriptLine has to write enough
// digits for 7680.33f or 0.1f to come back as the identical value.
TEST(ReplayScript, EveryInputIsWrittenAsALineThatReadsBackTheSame) {
    ScriptInput key, blank, nul, move, down, joy, clip, feed, close, bar;
    key.key = 'g';
    blank.key = ' ';
    nul.key = 0;  // a code of one digit would read back as that digit
    move.kind = ScriptInput::Kind::move, move.x = 7680.33f, move.y = 5000.125f, move.buttons = 1, move.shift = 2;
    down.kind = ScriptInput::Kind::down, down.buttons = 2, down.x = 0.1f, down.y = 11519.9f, down.shift = 1;
    joy.kind = ScriptInput::Kind::joy, joy.joystick = {0, 65535, 5};
    // A step is one line of script, so line breaks inside the text must be escaped, and the
    // backslash too, while the two leading blanks must survive.
    clip.kind = ScriptInput::Kind::clip, clip.text = "  two\nlines \\ and\ta tab\r";
    feed.kind = ScriptInput::Kind::clip, feed.text = "\f\v quit";  // blanks the reader would skip
    close.kind = ScriptInput::Kind::close, close.text = "speech";
    bar.kind = ScriptInput::Kind::menubar, bar.text = "Game";
    ScriptInput menu;
    menu.kind = ScriptInput::Kind::menu, menu.menu = sc::MenuId::fakeFighters;
    std::vector<ScriptInput> inputs = {key, blank, nul, move, down, joy, clip, feed, close, bar, menu};
    for (auto kind : {ScriptInput::Kind::unjoy, ScriptInput::Kind::leave, ScriptInput::Kind::back,
                      ScriptInput::Kind::ok, ScriptInput::Kind::quit}) {
        ScriptInput plain;
        plain.kind = kind;
        inputs.push_back(plain);
    }
    std::string text;
    // Times rise by a millisecond, from 1.5 to 1.515 for the 16 inputs, so the comparison below
    // also catches steps that come back reordered or with a rounded time.
    for (std::size_t i = 0; i < inputs.size(); ++i) text += scriptLine(1.5 + static_cast<double>(i) / 1000, inputs[i]);
    std::istringstream in(text);
    ScriptError error;
    const auto script = parseScript(in, error);
    ASSERT_TRUE(script) << error.text() << "\n" << text;
    ASSERT_EQ(script->steps.size(), inputs.size());
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(scriptLine(0, inputs[i]));
        const ScriptInput& back = script->steps[i].input;
        EXPECT_EQ(script->steps[i].at, 1.5 + static_cast<double>(i) / 1000);
        EXPECT_EQ(back.kind, inputs[i].kind);
        EXPECT_EQ(back.key, inputs[i].key);
        EXPECT_EQ(back.x, inputs[i].x);
        EXPECT_EQ(back.y, inputs[i].y);
        EXPECT_EQ(back.buttons, inputs[i].buttons);
        EXPECT_EQ(back.shift, inputs[i].shift);
        EXPECT_EQ(back.joystick.x, inputs[i].joystick.x);
        EXPECT_EQ(back.joystick.buttons, inputs[i].joystick.buttons);
        EXPECT_EQ(back.menu, inputs[i].menu);
        EXPECT_EQ(back.text, inputs[i].text);
    }
}

// A player at the keyboard: hands each input to the recorder when the game's time reaches it,
// including while a handler waits inside itself (the warp's streaks).
struct PlayerAtTheKeys : Pacer {
    // Times are seconds after origin and must ascend: only the entry at next is looked at, so an
    // early time placed behind a later one would be delivered late.
    std::vector<std::pair<double, ScriptInput>> inputs;
    std::size_t next = 0;
    ScriptRecorder* recorder = nullptr;
    double origin = 0;

    // Hands over at most one input, and only if it falls strictly before until. The time from
    // record is capped at until, so an input can shorten the wait but not lengthen it.
    double waitUntil(double, double until) override {
        if (next < inputs.size() && origin + inputs[next].first < until) {
            // next moves on before record is called, so a wait nested inside that call starts from
            // the following input instead of delivering this one twice.
            const auto& [at, input] = inputs[next++];
            return std::min(until, recorder->record(input, origin + at));
        }
        return until;
    }
    void showFrameAt(double at) override {
        // Several inputs may have come due by one frame, including one exactly at its time. Each
        // is recorded with its own time, not the frame's.
        while (next < inputs.size() && origin + inputs[next].first <= at) {
            const auto& [when, input] = inputs[next++];
            recorder->record(input, origin + when);
        }
    }
};

ScriptInput input(ScriptInput::Kind kind, float x = 0, float y = 0, int buttons = 0) {
    ScriptInput in;
    in.kind = kind, in.x = x, in.y = y, in.buttons = buttons;
    return in;
}
ScriptInput key(char c) {
    ScriptInput in;
    in.key = c;
    return in;
}

TEST(RecordedMission, ReplaysToTheStateThePlayedGameEndedIn) {
    // Settings of the player's own: fighters faked, so a replay from the defaults would differ.
    std::string settings;
    {
        HeadlessMachine scratch;
        sc::Game& g = scratch.start();
        g.window.menu.fakeFighters.Checked = true;
        settings = sc::formatSettings(g);
    }
    using K = ScriptInput::Kind;
    ScriptInput menu = input(K::menu);
    menu.menu = sc::MenuId::fakeAsteroids;
    ScriptInput joy = input(K::joy);
    joy.joystick = {60000, 20000, 1};
    ScriptInput clip = input(K::clip);
    clip.text = "read this aloud";
    const std::vector<std::pair<double, ScriptInput>> played = {{0.5004, input(K::move, 9000, 4000)},
                                                                {1.01, input(K::down, 7000, 5000, 1)},
                                                                {1.5, key('g')},
                                                                {2.25, key('s')},
                                                                {3.0, key('w')},
                                                                {3.2, key('g')},  // during the warp's streaks
                                                                {3.21, input(K::move, 6000.5f, 6500.25f)},
                                                                {6.0, menu},
                                                                {7.0, joy},
                                                                {8.3, clip},
                                                                {9.0, input(K::leave)},
                                                                {10.0, key('p')},
                                                                {10.5, input(K::back)},
                                                                {12.0, key('r')},
                                                                {30.0, input(K::down, 7680, 5760, 2)},
                                                                {34.567, key('q')}};

    std::ostringstream script;
    std::string live;
    {
        HeadlessMachine m(77);
        // This has to come before start, which reads the settings; the unnamed stream closes at
        // the end of the statement, so the text is written out by then.
        std::ofstream(sc::settingsFileName) << settings;
        letSpeechTakeTime(m);
        PlayerAtTheKeys player;
        player.inputs = played;
        m.loop.pacer = &player;
        sc::Game& g = m.start();
        ASSERT_TRUE(g.window.menu.fakeFighters.Checked);
        player.origin = m.loop.now;
        // The recorder counts from the same moment as player.origin, so an input planned for 3.2
        // is also 3.2 seconds into the script.
        ScriptRecorder recorder(script, m.loop, ScriptTargets{&g, &m.joystick, &m.clipboard, {}, {}}, m.loop.now);
        player.recorder = &recorder;
        // The seed must match the 77 given to the machine above, and these lines must precede the
        // inputs, because the replay sets itself up from them.
        recorder.writeStart(77, 15360, 11520, sc::formatSettings(g));
        try {
            // The session finishes by exception, after the 'q' at 34.567, so the end is written in
            // the handler.
            recorder.play();
        } catch (const sc::ProgramEnded&) {
            recorder.writeEnd();
        }
        EXPECT_EQ(player.next, played.size());
        // Taken inside this block because g belongs to m, which is gone after the brace.
        live = sc::stateDigest(g, m.loop.now - player.origin);
    }
    std::istringstream in(script.str());
    ScriptError error;
    const auto parsed = parseScript(in, error);
    ASSERT_TRUE(parsed) << error.text();
    HeadlessScriptRun replay(*parsed);
    std::ostringstream out;
    EXPECT_EQ(replay.player.play(out), nullptr);
    EXPECT_TRUE(replay.player.ended());
    // "ended", then the final digest, after what the announcer said.
    const std::string printed = out.str();
    ASSERT_NE(printed.find("ended\n"), std::string::npos) << printed;
    // The 6 skips "ended\n" itself, and rfind takes its last occurrence in case the announcer's
    // text holds the same word. Only live.size() characters are compared, so output after the
    // digest is ignored.
    EXPECT_EQ(printed.substr(printed.rfind("ended\n") + 6, live.size()), live) << script.str();
    // Guards against two equal digests from a session that stopped early: the time must be that of
    // the final key.
    EXPECT_NE(live.find("t=34.5"), std::string::npos) << live;
}

}  // namespace
