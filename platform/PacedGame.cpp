#include "platform/PacedGame.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "audio/adapter/MixerSoundDevice.h"
#include "desktop/Assets.h"
#include "desktop/ImGuiPaste.h"
#include "game/SettingsFile.h"
#include "game/Startup.h"
#include "hazards/adapter/SdlJoystickReader.h"
#include "headless/HeadlessDevices.h"
#include "headless/RunDirectory.h"
#include "headless/ScriptPlayer.h"
#include "headless/ScriptRecorder.h"
#include "platform/ExitReport.h"
#include "platform/FrameStatistics.h"
#include "platform/ImGuiDialogs.h"
#include "platform/SdlApp.h"
#include "platform/SessionEnd.h"
#include "platform/VoicedTimedSpeech.h"
#include "platform/WindowPacer.h"
#include "platform/X11Clipboard.h"
#include "speech/adapter/EspeakVoice.h"
#include "speech/adapter/SphinxRecognizer.h"
#include "state/Game.h"
#include "state/Random.h"

namespace sc {

namespace {

// The game's machine when a script is recorded or played: the runner's clock, voice timing,
// joystick and clipboard, with the window's pictures and the real sound and voice.
struct PacedMachine {
    PacedMachine(SdlApp& app, std::uint64_t seed, double speed)
        : random(seed),
          sound(makeMixerSoundDevice()),
          speech(makeEspeakVoice([&app](std::function<void()> task) { app.post(std::move(task)); })),
          rumble(makeSdlJoystickReader()),
          pacer(app, speed) {
        headless::letSpeechTakeTime(speech, loop);
        loop.pacer = &pacer;
    }

    // As the headless runner starts its game, shown in the window from the first frame on.
    Game& start(SdlApp& app, float screenW, float screenH) {
        Machine m;
        m.loop = &loop;
        m.random = &random;
        m.sound = sound.get();
        m.speech = &speech;
        m.joystick = &joystick;
        m.rumble = rumble.get();
        m.clipboard = &clipboard;
        m.dialogs = &dialogs;
        game = std::make_unique<Game>(m, screenW, screenH);
        loop.game = game.get();
        app.attach(game.get(), &dialogs);
        pacer.start(loop.now);
        openCockpit(*game);
        // The script's time starts when the cockpit is up, however long that took.
        pacer.start(loop.now);
        return *game;
    }

    headless::ScriptTargets targets(SdlApp& app) {
        return {game.get(), &joystick, &clipboard, [this] { dialogs.acknowledgeMessage(); },
                [&app](const std::string& menu) { app.holdMenuOpen(menu); }};
    }

    headless::VirtualLoop loop;
    SeededRandom random;
    std::unique_ptr<SoundDevice> sound;
    VoicedTimedSpeech speech;
    headless::SettableJoystick joystick;
    std::unique_ptr<SdlJoystick> rumble;  // the real pad: its rumble, and a recording reads it
    headless::MemoryClipboard clipboard;
    ImGuiDialogs dialogs;
    WindowPacer pacer;
    std::unique_ptr<Game> game;
};

// Whatever way the game ends, the window shows it no more.
struct Detach {
    SdlApp& app;
    ~Detach() {
        app.attach(nullptr, nullptr);
        app.onFrame = nullptr;
        app.setInputSink({});
        app.setPlaybackKeys({});
        app.setPlaybackCaption({});
        watchSessionEnd({});
    }
};

}  // namespace

int playReplay(SdlApp& app, const headless::ReplayScript& script, std::ostream& out, const PacedOptions& options) {
    // The player's sounds, from where the game was started; everything else in a scratch folder.
    setSoundFolder(std::filesystem::current_path().string());
    headless::RunDirectory scratch;
    headless::writeScriptSettings(script);
    PacedMachine pm(app, script.seed, options.replaySpeed);
    Detach detach{app};
    const std::string playing = "REPLAY    p pauses    q ends", paused = "REPLAY PAUSED    p plays on    q ends";
    app.setPlaybackCaption(playing);
    app.setPlaybackKeys([&](SDL_Keycode key) {
        if (key == SDLK_q || key == SDLK_ESCAPE) pm.pacer.stop();
        if (key != SDLK_p) return;
        pm.pacer.togglePause();
        app.setPlaybackCaption(pm.pacer.paused() ? paused : playing);
    });
    FrameStatistics stats(settleSeconds());
    if (options.timing) app.onFrame = countFrames(app, stats);
    Game& g = pm.start(app, script.screenW, script.screenH);
    const double origin = pm.loop.now;
    headless::ScriptPlayer player(script, pm.targets(app), pm.loop, pm.speech, origin);
    std::string failure;
    try {
        player.play(out);
    } catch (const FatalError& e) {
        failure = e.message;
    }
    if (pm.pacer.stopped())
        std::fprintf(stderr, "spacecombat: the playback was stopped; the rest of the script was played unseen\n");
    writeStateFile(g, pm.loop.now - origin);
    if (options.timing) printTimingAtExit(app, options.started, stats);
    // A box the script left up is the replay's, not the player's: only a failure is shown.
    ImGuiDialogs box;
    return tellAtEnd(app, box, failure);
}

int playRecording(SdlApp& app, std::ostream& script, std::uint64_t seed, const PacedOptions& options) {
    // The recogniser outlives the game: the recognition window reads it during shutdown.
    std::unique_ptr<RecognitionEngine> recognizer = makeSphinxRecognizer();
    PacedMachine pm(app, seed, 1);
    Detach detach{app};
    std::unique_ptr<headless::ScriptRecorder> recorder;
    auto record = [&](const headless::ScriptInput& input) {
        if (recorder) pm.pacer.inputScheduledAt(recorder->record(input, pm.pacer.virtualNow()));
    };
    app.setInputSink(record);
    // New clipboard text is recorded with what it says, as it arrives.
    X11Clipboard watch([&app, &record, &watch] {
        app.post([&record, &watch] {
            headless::ScriptInput clip{headless::ScriptInput::Kind::clip};
            clip.text = watch.getText();
            record(clip);
        });
    });
    ImGuiPaste paste({[&watch] { return watch.requestPaste(); },
                      [&watch](unsigned number) { return watch.pasteAnswer(number); }, X11Clipboard::pasteWait});
    // The pad is read as the window wakes; each change is an input of the script's.
    pm.pacer.onWake = [&, attached = false, last = JoystickState{}]() mutable {
        JoystickState now;
        const bool there = pm.rumble->capabilities(0) && pm.rumble->read(0, now);
        if (there == attached && (!there || (now.x == last.x && now.y == last.y && now.buttons == last.buttons)))
            return;
        attached = there, last = now;
        headless::ScriptInput pad{there ? headless::ScriptInput::Kind::joy : headless::ScriptInput::Kind::unjoy};
        pad.joystick = now;
        record(pad);
    };
    FrameStatistics stats(settleSeconds());
    if (options.timing) app.onFrame = countFrames(app, stats);
    Game& g = pm.start(app, app.screenWidthTwips(), app.screenHeightTwips());
    g.speechWindow.recognitionWindow.engine = recognizer.get();
    watchSessionEnd([&g] {
        try {
            unloadCockpit(g);
            std::fputs("spacecombat: the settings were saved\n", stderr);
        } catch (const FatalError& e) {
            std::fprintf(stderr, "spacecombat: %s\n", e.message.c_str());
        }
    });
    const double origin = pm.loop.now;
    recorder = std::make_unique<headless::ScriptRecorder>(script, pm.loop, pm.targets(app), origin);
    recorder->writeStart(seed, app.screenWidthTwips(), app.screenHeightTwips(), formatSettings(g));
    // The window has just become the player's, as the live game's start makes it.
    record(headless::ScriptInput{headless::ScriptInput::Kind::back});
    std::string failure;
    try {
        recorder->play();
    } catch (const ProgramEnded&) {
    } catch (const FatalError& e) {
        failure = e.message;
    }
    recorder->writeEnd();
    writeStateFile(g, pm.loop.now - origin);
    if (options.timing) printTimingAtExit(app, options.started, stats);
    return tellAtEnd(app, pm.dialogs, failure);
}

}  // namespace sc
