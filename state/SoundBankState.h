#pragma once
// The sound bank's slots and what it holds: one buffer id per slot, and the level of the whole mix.
namespace sc {

enum SoundSlot : int {
    sndGun1 = 1,
    sndGun2,
    sndGun3,
    sndGun4,
    sndExplosion,
    sndTorpedo1,
    sndTheme,
    sndFighter,
    sndTorpedo2,
    sndTorpedo3,
    sndTorpedo4,
    sndPhaser,
    sndCantina,
    sndDroid
};

// The loader takes slots 1..18; only 1..14 are ever filled.
constexpr int firstSlot = 1, lastLoadedSlot = 14, lastSlot = 18;

struct SoundBank {
    bool deviceReady = false;
    int buffer[lastSlot + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1,
                                -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1 empty
    int mixAttenuation = 0;  // what the whole mix is lowered by now, hundredths of a dB
};

}  // namespace sc
