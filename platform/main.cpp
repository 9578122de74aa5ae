// Space Combat: the full-screen game on SDL2, OpenGL 3, ImGui, SDL_mixer and espeak-ng.
#include <SDL.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/adapter/MixerSoundDevice.h"
#include "desktop/Assets.h"
#include "desktop/AudioStreamLabels.h"
#include "desktop/ImGuiPaste.h"
#include "game/CockpitReadings.h"
#include "game/MissionClock.h"
#include "game/Startup.h"
#include "game/StateDigest.h"
#include "hazards/ShipDamage.h"
#include "hazards/adapter/SdlJoystickReader.h"
#include "headless/ReplayScript.h"
#include "platform/CommandLine.h"
#include "platform/ExitReport.h"
#include "platform/FrameStatistics.h"
#include "platform/ImGuiDialogs.h"
#include "platform/PacedGame.h"
#include "platform/SdlApp.h"
#include "platform/SessionEnd.h"
#include "platform/StartupErrorBox.h"
#include "platform/SvgImage.h"
#include "platform/X11Clipboard.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/adapter/EspeakVoice.h"
#include "speech/adapter/SphinxRecognizer.h"
#include "state/DamageTable.h"
#include "state/Game.h"
#include "state/Random.h"

// From Xlib; its header's macros would clash with the game's names.
extern "C" int XInitThreads(void);

namespace {

std::uint64_t startSeed() {
    if (const char* s = std::getenv("SPACECOMBAT_SEED"); s && *s) return std::strtoull(s, nullptr, 10);
    return static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
}

// For the end-to-end tests: SPACECOMBAT_DAMAGE_ROLL=1..9 starts the game with what a hit's damage
// roll of that number knocks out (9, the electrical system), without waiting for a ram to roll it,
// and as the clock's next second leaves it, so a test that pauses at once sees it whole.
void knockOutForTests(sc::Game& g) {
    const char* roll = std::getenv("SPACECOMBAT_DAMAGE_ROLL");
    if (!roll || !*roll) return;
    const int n = std::atoi(roll);
    if (n < 1 || n > 9) return;
    sc::applyDamage(g, sc::damageTable[n - 1]);
    if (g.window.electricalDamaged) sc::stretchFlickerPanel(g);
}

// Largest design size of each picture, so each is rasterised once at the size it is shown at.
sc::SdlApp::Pictures picturesToShow() {
    sc::Cockpit f;
    std::map<std::string, std::pair<float, float>> biggest;
    for (sc::Sprite* s : f.allSprites()) {
        if (s->image.empty()) continue;
        auto& b = biggest[s->image];
        b.first = std::max(b.first, s->Width);
        b.second = std::max(b.second, s->Height);
    }
    sc::SdlApp::Pictures pictures;
    for (auto& [key, size] : biggest) {
        pictures.keys.push_back(key);
        pictures.maxTwips.push_back(size);
    }
    return pictures;
}

void setWindowIcon() {
    sc::RgbaImage icon = sc::rasteriseSvg(sc::imagePath("icon"), 64, 64);
    if (icon.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32,
                                                              icon.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    if (SDL_Window* w = SDL_GL_GetCurrentWindow()) SDL_SetWindowIcon(w, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

namespace {
double since(std::chrono::steady_clock::time_point t0) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
}

// Before the game window exists the player can only be told in a box of SDL's own, which needs
// fonts a fresh system may lack: the terminal then has it alone.
int failBeforeWindow(const std::string& message) {
    std::fprintf(stderr, "spacecombat: %s\n", message.c_str());
    if (std::string reason; !sc::showStartupErrorBox("Space Combat", message, reason))
        std::fprintf(stderr, "spacecombat: cannot show the message box: %s\n", reason.c_str());
    return 1;
}

// What the player is told when the game cannot go on: call from inside a catch block.
std::string failureMessage() {
    try {
        throw;
    } catch (const sc::FatalError& e) {
        return e.message;
    } catch (const std::exception& e) {
        return std::string("Space Combat stopped: ") + e.what();
    }
}

// The game from its first picture to its shutdown, and the messages shutdown leaves for the
// player. Returns the exit status. FatalError or another exception escapes when the game cannot
// be set up; the window is still open then.
int play(sc::SdlApp& app, bool timing, std::chrono::steady_clock::time_point t0) {
    sc::SeededRandom random(startSeed());
    // New text is spoken at once when the voice is idle, not at the announcer's next tick.
    sc::X11Clipboard clipboard([&app, timing] {
        if (timing) std::fprintf(stderr, "spacecombat: clipboard text arrived at %.6f\n", sc::wallClockSeconds());
        app.post([&app] {
            if (sc::Game* g = app.attachedGame()) sc::clipboardTextArrived(*g);
        });
    });
    // A paste into a text box asks the clipboard thread: the game never waits on the owner.
    sc::ImGuiPaste paste({[&clipboard] { return clipboard.requestPaste(); },
                          [&clipboard](unsigned number) { return clipboard.pasteAnswer(number); },
                          sc::X11Clipboard::pasteWait});
    sc::ImGuiDialogs dialogs;
    std::unique_ptr<sc::SoundDevice> sound = sc::makeMixerSoundDevice();
    std::unique_ptr<sc::SdlJoystick> joystick = sc::makeSdlJoystickReader();
    // The recogniser outlives the game: the recognition window reads it during shutdown.
    std::unique_ptr<sc::RecognitionEngine> recognizer = sc::makeSphinxRecognizer();
    std::unique_ptr<sc::SpeechEngine> speech =
        sc::makeEspeakVoice([&app](std::function<void()> task) { app.post(std::move(task)); });
    if (auto* voice = dynamic_cast<sc::EspeakVoice*>(speech.get()); voice && timing)
        voice->setPlaybackTap([silent = true](const std::uint8_t*, std::size_t, std::size_t speechBytes) mutable {
            // The first block of a text after silence, as it goes to the audio device.
            if (speechBytes > 0 && silent)
                std::fprintf(stderr, "spacecombat: first speech sample at %.6f\n", sc::wallClockSeconds());
            silent = speechBytes == 0;
        });

    sc::Machine machine;
    machine.loop = &app;
    machine.random = &random;
    machine.sound = sound.get();
    machine.speech = speech.get();
    machine.joystick = joystick.get();
    machine.rumble = joystick.get();
    machine.clipboard = &clipboard;
    machine.dialogs = &dialogs;
    auto game = std::make_unique<sc::Game>(machine, app.screenWidthTwips(), app.screenHeightTwips());
    game->speechWindow.recognitionWindow.engine = recognizer.get();
    dialogs.onFileChosen = [g = game.get()](const std::string& path) { sc::textFileChosen(*g, path); };
    // Whatever way this ends, the window no longer shows this game and a lost display saves nothing.
    struct Detach {
        sc::SdlApp& app;
        ~Detach() {
            app.attach(nullptr, nullptr);
            app.onFirstFrame = nullptr;
            app.onFrame = nullptr;
            sc::watchSessionEnd({});
        }
    } detach{app};
    sc::watchSessionEnd([g = game.get()] {
        try {
            sc::unloadCockpit(*g);
            std::fputs("spacecombat: the settings were saved\n", stderr);
        } catch (const sc::FatalError& e) {
            std::fprintf(stderr, "spacecombat: %s\n", e.message.c_str());
        }
    });

    if (timing) std::fprintf(stderr, "spacecombat: window and adapters ready at %.1f ms\n", since(t0));
    app.loadPictures();
    // Only now: the first picture has set up the SVG renderer's text machinery, which must not
    // be set up from two threads at once.
    setWindowIcon();
    if (timing) std::fprintf(stderr, "spacecombat: pictures ready at %.1f ms\n", since(t0));

    app.attach(game.get(), &dialogs);
    std::string failure;
    // The timers' longest gaps are measured once the game is warm: 1.5 s after its first frame,
    // when the pictures are up.
    app.onFirstFrame = [&app, g = game.get()] {
        g->timers.measureGaps([&app] { return app.timeOfDay(); }, app.timeOfDay() + 1.5);
    };
    // The frames presented so far, once a second, so a benchmark can count the frames of any
    // stretch of the run on the wall clock.
    sc::FrameStatistics stats(sc::settleSeconds());
    if (timing) app.onFrame = sc::countFrames(app, stats);
    try {
        sc::openCockpit(*game);
        sc::onCockpitActivated(*game);
        knockOutForTests(*game);
        if (timing) std::fprintf(stderr, "spacecombat: game loaded at %.1f ms\n", since(t0));
        app.run();
    } catch (const sc::ProgramEnded&) {
    } catch (const sc::FatalError& e) {
        failure = e.message;
    }
    // For the end-to-end tests: what the game looked like when it ended.
    sc::writeStateFile(*game, app.timeOfDay());
    if (timing) sc::printTimingAtExit(app, t0, stats);
    return sc::tellAtEnd(app, dialogs, failure);
}

// A script to replay, read whole before any window opens: a wrong line ends the program here,
// named as the headless runner names it.
std::optional<sc::headless::ReplayScript> readReplay(const std::string& file, std::string& failure) {
    std::ifstream in(file);
    if (!in) {
        failure = "cannot read " + file + ": " + std::strerror(errno);
        return std::nullopt;
    }
    sc::headless::ScriptError error;
    std::optional<sc::headless::ReplayScript> script = sc::headless::parseScript(in, error);
    if (script)
        for (const sc::headless::ScriptStep& step : script->steps)
            if (step.kind == sc::headless::ScriptStep::Kind::soak) {
                error = {step.line, "soak plays only in spacecombat_headless"};
                script.reset();
                break;
            }
    if (!script) failure = file + ": " + error.text();
    return script;
}

double replaySpeed() {
    const char* s = std::getenv("SPACECOMBAT_REPLAY_SPEED");
    const double speed = s && *s ? std::atof(s) : 1.0;
    return speed > 0 ? speed : 1.0;
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display; --data-dir moves into the folder before any file is read.
    std::string folderFailure;
    if (const std::optional<int> status = sc::followCommandLine(argc, argv, folderFailure))
        return folderFailure.empty() ? *status : failBeforeWindow(folderFailure);
    const sc::CommandLine line = sc::parseCommandLine(argc, argv);
    std::optional<sc::headless::ReplayScript> replay;
    if (!line.replayFrom.empty()) {
        std::string failure;
        replay = readReplay(line.replayFrom, failure);
        if (!replay) {
            std::fprintf(stderr, "spacecombat: %s\n", failure.c_str());
            return 2;
        }
    }
    std::ofstream recording;
    if (!line.recordTo.empty()) {
        recording.open(line.recordTo, std::ios::binary | std::ios::trunc);
        if (!recording) {
            std::fprintf(stderr, "spacecombat: cannot write %s: %s\n", line.recordTo.c_str(), std::strerror(errno));
            return 1;
        }
    }
    // The clipboard reader talks to the X server from a thread of its own.
    XInitThreads();
    // With no session bus to join, the D-Bus library would start one by running dbus-launch:
    // the game runs no commands, so an absent bus stays absent.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
    sc::reserveAudioStreamLabels();
    const auto t0 = std::chrono::steady_clock::now();
    const bool timing = std::getenv("SPACECOMBAT_TIMING") != nullptr;
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    // Capturing the pointer on every click is a round trip to the X server; under a flood of
    // clicks those round trips would stall the tick.
    SDL_SetHint(SDL_HINT_MOUSE_AUTO_CAPTURE, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER | SDL_INIT_JOYSTICK) != 0) {
        std::fprintf(stderr, "spacecombat: cannot start SDL: %s\n", SDL_GetError());
        return 1;
    }
    // With no window system to reach SDL falls back to drawing off screen: the game would run,
    // speak and play music with nothing on screen, so it stops and says why instead.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!std::strcmp(driver, "offscreen") || !std::strcmp(driver, "dummy")) && !(asked && *asked)) {
        const char* display = std::getenv("DISPLAY");
        std::fprintf(stderr, "spacecombat: cannot reach the display %s to open the game window\n",
                     display && *display ? display : "(DISPLAY is not set)");
        SDL_Quit();
        return 1;
    }
    std::unique_ptr<sc::SdlApp> app;
    try {
        app = std::make_unique<sc::SdlApp>(picturesToShow());
    } catch (...) {
        const int status = failBeforeWindow(failureMessage());
        SDL_Quit();
        return status;
    }
    int status = 0;
    try {
        if (replay || recording.is_open()) {
            app->loadPictures();
            setWindowIcon();
            const sc::PacedOptions options{timing, t0, replaySpeed()};
            status = replay ? sc::playReplay(*app, *replay, std::cout, options)
                            : sc::playRecording(*app, recording, startSeed(), options);
        } else {
            status = play(*app, timing, t0);
        }
    } catch (...) {
        sc::ImGuiDialogs box;
        status = sc::tellAtEnd(*app, box, failureMessage());
    }
    app.reset();
    SDL_Quit();
    return status;
}
