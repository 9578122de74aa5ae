#include "hazards/adapter/SdlJoystickReader.h"

#include <SDL.h>

#include <algorithm>

namespace sc {

namespace {

// SDL axes run -32768..32767; the game expects 0..65535 with the centre near 32767.
std::uint32_t toGameRange(Sint16 axis) { return static_cast<std::uint32_t>(axis + 32768); }

// A short, firm shake: felt through the hit, gone before the next one.
constexpr Uint16 strikeLowMotor = 0xC000;
constexpr Uint16 strikeHighMotor = 0x8000;
constexpr Uint32 strikeMs = 250;

class SdlJoystickReader final : public SdlJoystick {
public:
    SdlJoystickReader() {
        // Without it SDL drops stick input whenever the game window lacks focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    }

    ~SdlJoystickReader() override {
        close();
        if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    bool capabilities(int id) override { return stickFor(id) != nullptr; }

    bool read(int id, JoystickState& out) override {
        SDL_Joystick* stick = stickFor(id);
        if (!stick) return false;  // the record stays as it was
        if (pad_) {
            readPad(out);
            return true;
        }
        out.x = toGameRange(SDL_JoystickGetAxis(stick, 0));
        out.y = toGameRange(SDL_JoystickGetAxis(stick, 1));
        std::uint32_t mask = 0;
        const int buttons = std::min(SDL_JoystickNumButtons(stick), 16);
        for (int b = 0; b < buttons; ++b)
            if (SDL_JoystickGetButton(stick, b)) mask |= 1u << b;
        out.buttons = mask;
        return true;
    }

    // A pad without motors says no; that is not worth telling anyone.
    void shipStruck() override {
        if (SDL_Joystick* stick = stickFor(0)) SDL_JoystickRumble(stick, strikeLowMotor, strikeHighMotor, strikeMs);
    }

private:
    // The pad's own layout, whatever order its driver numbers the buttons in: bit n is SDL's
    // controller button n, which puts A, B, X, Y on the game's buttons 1 to 4.
    void readPad(JoystickState& out) {
        out.x = toGameRange(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTX));
        out.y = toGameRange(SDL_GameControllerGetAxis(pad_, SDL_CONTROLLER_AXIS_LEFTY));
        std::uint32_t mask = 0;
        for (int b = 0; b < 16; ++b)
            if (SDL_GameControllerGetButton(pad_, static_cast<SDL_GameControllerButton>(b))) mask |= 1u << b;
        out.buttons = mask;
    }

    // Stick `id` is the id-th one attached now. Every call catches up with sticks plugged in or
    // pulled out since the last one, so no restart is needed.
    SDL_Joystick* stickFor(int id) {
        if (!ready_) return nullptr;
        SDL_JoystickUpdate();
        if (id < 0 || id >= SDL_NumJoysticks()) {
            close();
            return nullptr;
        }
        const SDL_JoystickID wanted = SDL_JoystickGetDeviceInstanceID(id);
        if (stick_ && SDL_JoystickGetAttached(stick_) && SDL_JoystickInstanceID(stick_) == wanted) return stick_;
        close();
        if (SDL_IsGameController(id)) pad_ = SDL_GameControllerOpen(id);
        stick_ = pad_ ? SDL_GameControllerGetJoystick(pad_) : SDL_JoystickOpen(id);
        return stick_;
    }

    void close() {
        // A pad owns its joystick: closing the pad closes both.
        if (pad_) SDL_GameControllerClose(pad_);
        else if (stick_) SDL_JoystickClose(stick_);
        pad_ = nullptr;
        stick_ = nullptr;
    }

    bool ready_ = false;
    SDL_GameController* pad_ = nullptr;
    SDL_Joystick* stick_ = nullptr;
};

}  // namespace

std::unique_ptr<SdlJoystick> makeSdlJoystickReader() { return std::make_unique<SdlJoystickReader>(); }

}  // namespace sc
