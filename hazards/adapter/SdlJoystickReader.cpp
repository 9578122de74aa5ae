#include "hazards/adapter/SdlJoystickReader.h"

#include <SDL.h>

#include <algorithm>

namespace sc {

namespace {

// SDL axes run -32768..32767; the game expects 0..65535 with the centre near 32767.
std::uint32_t toGameRange(Sint16 axis) { return static_cast<std::uint32_t>(axis + 32768); }

class SdlJoystickReader final : public JoystickReader {
public:
    SdlJoystickReader() {
        // Without it SDL drops stick input whenever the game window lacks focus.
        SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
        ready_ = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
    }

    ~SdlJoystickReader() override {
        close();
        if (ready_) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
    }

    bool capabilities(int id) override { return stickFor(id) != nullptr; }

    bool read(int id, JoystickState& out) override {
        SDL_Joystick* stick = stickFor(id);
        if (!stick) return false;  // the record stays as it was
        out.x = toGameRange(SDL_JoystickGetAxis(stick, 0));
        out.y = toGameRange(SDL_JoystickGetAxis(stick, 1));
        std::uint32_t mask = 0;
        const int buttons = std::min(SDL_JoystickNumButtons(stick), 16);
        for (int b = 0; b < buttons; ++b)
            if (SDL_JoystickGetButton(stick, b)) mask |= 1u << b;
        out.buttons = mask;
        return true;
    }

private:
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
        stick_ = SDL_JoystickOpen(id);
        return stick_;
    }

    void close() {
        if (stick_) SDL_JoystickClose(stick_);
        stick_ = nullptr;
    }

    bool ready_ = false;
    SDL_Joystick* stick_ = nullptr;
};

}  // namespace

std::unique_ptr<JoystickReader> makeSdlJoystickReader() { return std::make_unique<SdlJoystickReader>(); }

}  // namespace sc
