// Space Combat: the full-screen game on SDL2, OpenGL 3, ImGui, SDL_mixer and espeak-ng.
#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "audio/adapter/MixerSoundDevice.h"
#include "desktop/Assets.h"
#include "desktop/ImGuiPaste.h"
#include "game/CockpitReadings.h"
#include "game/MissionClock.h"
#include "game/Startup.h"
#include "game/StateDigest.h"
#include "hazards/ShipDamage.h"
#include "hazards/adapter/SdlJoystickReader.h"
#include "platform/CommandLine.h"
#include "platform/ImGuiDialogs.h"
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

// Seconds on the wall clock, comparable with another program's (`date +%s.%N`).
double wallClockSeconds() {
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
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

// Messages left for the player once the game has ended (a failed save, a recogniser that would
// not start), with `failure` last, shown in the game window before it goes: a player who
// started the game from the desktop never sees the terminal. Returns the exit status.
// What the instruments showed at the end, for the tests that look at them.
void writeCockpitState(FILE* out, const sc::CockpitReadings& r) {
    static const char* const lamps[sc::lampCount] = {"NAV", "TRP", "GUN", "PHS", "ELEC", "CPU"};
    std::string damaged;
    for (int i = 0; i < sc::lampCount; ++i)
        if (r.damaged[i]) damaged += (damaged.empty() ? "" : ",") + std::string(lamps[i]);
    std::fprintf(out, "damaged=%s targetsInView=%d contacts=%zu\n", damaged.c_str(), r.targetsInView, r.contacts.size());
    for (const sc::RadarContact& c : r.contacts)
        std::fprintf(out, "contact kind=%d bearing=%.1f range=%.2f inView=%d\n", static_cast<int>(c.kind), c.bearing,
                     c.range, c.inView);
}

int tellAtEnd(sc::SdlApp& app, sc::ImGuiDialogs& dialogs, const std::string& failure) {
    // A box left open in play (Help, say) must not hold the program open once it has ended.
    dialogs.dropShownMessage();
    if (!failure.empty()) {
        std::fprintf(stderr, "spacecombat: %s\n", failure.c_str());
        dialogs.messageBox(failure, "Space Combat");
    }
    if (dialogs.hasMessage()) app.showMessagesUntilAcknowledged(dialogs);
    return failure.empty() ? 0 : 1;
}

// The game from its first picture to its shutdown, and the messages shutdown leaves for the
// player. Returns the exit status. FatalError or another exception escapes when the game cannot
// be set up; the window is still open then.
int play(sc::SdlApp& app, bool timing, std::chrono::steady_clock::time_point t0) {
    sc::SeededRandom random(startSeed());
    // New text is spoken at once when the voice is idle, not at the announcer's next tick.
    sc::X11Clipboard clipboard([&app, timing] {
        if (timing) std::fprintf(stderr, "spacecombat: clipboard text arrived at %.6f\n", wallClockSeconds());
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
                std::fprintf(stderr, "spacecombat: first speech sample at %.6f\n", wallClockSeconds());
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
    if (timing)
        app.onFrame = [&app, next = 0.0]() mutable {
            const double now = wallClockSeconds();
            if (now < next) return;
            std::fprintf(stderr, "spacecombat: frames=%ld at wall=%.6f\n", app.framesDrawn(), now);
            next = now + 1;
        };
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
    if (const char* path = std::getenv("SPACECOMBAT_STATE_FILE"))
        if (FILE* out = std::fopen(path, "w")) {
            std::fputs(sc::stateDigest(*game, app.timeOfDay()).c_str(), out);
            const sc::Timer& tick = game->timers[game->mainTimer];
            std::fprintf(out, "longestTickGapMs=%.1f at=%.1fs\n", tick.longestGap * 1000, tick.longestGapAt);
            writeCockpitState(out, sc::readCockpit(*game));
            std::fclose(out);
        }
    if (timing) {
        std::fprintf(stderr, "spacecombat: first frame at %.1f ms\n",
                     std::chrono::duration<double, std::milli>(app.firstFrameAt() - t0).count());
        // As bare_scene prints them: the frames presented after the first, and the seconds from the
        // first to the last, so the quit's saves after the last frame do not count as a slow rate.
        const auto now = std::chrono::steady_clock::now();
        const double shown = std::chrono::duration<double>(app.lastFrameAt() - app.firstFrameAt()).count();
        std::fprintf(stderr, "spacecombat: frames=%ld seconds=%.3f\n", std::max(0L, app.framesDrawn() - 1), shown);
        // On the wall clock, for a benchmark that noted when it started the program.
        std::fprintf(stderr, "spacecombat: first frame wall=%.6f\n",
                     wallClockSeconds() - std::chrono::duration<double>(now - app.firstFrameAt()).count());
    }
    return tellAtEnd(app, dialogs, failure);
}

}  // namespace

int main(int argc, char** argv) {
    // --help and --version need no display; --data-dir moves into the folder before any file is read.
    std::string folderFailure;
    if (const std::optional<int> status = sc::followCommandLine(argc, argv, folderFailure))
        return folderFailure.empty() ? *status : failBeforeWindow(folderFailure);
    // The clipboard reader talks to the X server from a thread of its own.
    XInitThreads();
    // With no session bus to join, the D-Bus library would start one by running dbus-launch:
    // the game runs no commands, so an absent bus stays absent.
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) setenv("DBUS_SESSION_BUS_ADDRESS", "disabled:", 0);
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
        status = play(*app, timing, t0);
    } catch (...) {
        sc::ImGuiDialogs box;
        status = tellAtEnd(*app, box, failureMessage());
    }
    app.reset();
    SDL_Quit();
    return status;
}
