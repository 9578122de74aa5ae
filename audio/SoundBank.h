#pragma once
// The fourteen sound buffers, loaded once at start-up.
#include <string>

namespace sc {

struct Game;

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
    int buffer[lastSlot + 1] = {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};  // -1 empty
    int mixAttenuation = 0;  // what the whole mix is lowered by now, hundredths of a dB
};

void openSoundDevice(Game& g);
// Put a buffer made from `file` into `slot` and return its id; -1 (slot left empty) on any failure.
int loadSoundBuffer(Game& g, const std::string& file, int slot);
void createSoundBank(Game& g);
void applySoundLevels(Game& g);

// Operations on a slot; an empty slot does nothing and is never playing.
void playOnce(Game& g, int slot);
void playLooping(Game& g, int slot);
void stopSound(Game& g, int slot);
bool isPlaying(Game& g, int slot);
void setVolume(Game& g, int slot, int hundredthsDb);

// Start the first idle voice of a pool of four, or none.
void startGunVoice(Game& g);
void startTorpedoVoice(Game& g);

}  // namespace sc
