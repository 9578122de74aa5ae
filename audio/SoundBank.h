#pragma once
// The fourteen sound buffers, loaded once at start-up.
#include <string>

#include "state/SoundBankState.h"

namespace sc {

struct Game;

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
