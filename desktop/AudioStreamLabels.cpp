#include "desktop/AudioStreamLabels.h"

#include <SDL.h>

#include <cstdlib>

namespace sc {

namespace {

constexpr const char* applicationName = "Space Combat";

struct StreamLabel {
    const char* name;
    const char* role;       // as SDL's PipeWire output names roles
    const char* pulseRole;  // as the PulseAudio server names them
};

// The announcer is a synthetic voice reading to the player, which is what the accessibility role
// is for; the phone role would make a desktop pause other programs' music while it speaks.
constexpr StreamLabel gameSounds{"Game sounds", "Game", "game"};
constexpr StreamLabel announcer{"Announcer", "Accessibility", "a11y"};

constexpr const char* pulseRoleVariable = "PULSE_PROP_media.role";
constexpr const char* pulseIconVariable = "PULSE_PROP_application.icon_name";

}  // namespace

void labelNextAudioDevice(AudioStream stream) {
    const StreamLabel& label = stream == AudioStream::Announcer ? announcer : gameSounds;
    SDL_SetHint(SDL_HINT_APP_NAME, applicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, applicationName);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, label.name);
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, label.role);
    // SDL's PulseAudio output passes on neither role nor icon; the client library reads these
    // from the environment when the device opens its own connection to the server.
    ::setenv(pulseRoleVariable, label.pulseRole, 1);
    ::setenv(pulseIconVariable, SPACECOMBAT_APP_ID, 1);
}

void reserveAudioStreamLabels() {
    ::setenv(pulseRoleVariable, gameSounds.pulseRole, 0);
    ::setenv(pulseIconVariable, SPACECOMBAT_APP_ID, 0);
}

}  // namespace sc
