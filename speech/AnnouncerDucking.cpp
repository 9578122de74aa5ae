/*
 * Turns the speaking state into a mix level; while the device is not ready nothing is recorded or
 * sent.
 */
#include "speech/AnnouncerDucking.h"

#include "state/Game.h"
#include "state/SoundDevice.h"

namespace sc {

void duckForAnnouncer(Game& g, bool speaking) {
    const int wanted = speaking ? announcerDucking : 0;
    if (!g.bank.deviceReady || g.bank.mixAttenuation == wanted) return;
    g.bank.mixAttenuation = wanted;
    g.machine.sound->setMixAttenuation(wanted);
}

}  // namespace sc
