#include "audio/SoundBank.h"

#include "game/Game.h"

namespace sc {

namespace {
bool validSlot(Game& g, int slot) { return slot >= 1 && slot <= 18 && g.bank.buffer[slot] >= 0 && g.m.sound; }
}  // namespace

void CreateSoundDevice(Game& g) { g.bank.deviceReady = g.m.sound && g.m.sound->create(); }
void CreateSoundBank(Game&) {}
void SetVol(Game&) {}

void playOnce(Game& g, int slot) {
    if (validSlot(g, slot)) g.m.sound->playOnce(g.bank.buffer[slot]);
}
void playLooping(Game& g, int slot) {
    if (validSlot(g, slot)) g.m.sound->playLooping(g.bank.buffer[slot]);
}
void stopSound(Game& g, int slot) {
    if (validSlot(g, slot)) g.m.sound->stop(g.bank.buffer[slot]);
}
bool isPlaying(Game& g, int slot) { return validSlot(g, slot) && g.m.sound->isPlaying(g.bank.buffer[slot]); }
void setVolume(Game& g, int slot, int hundredthsDb) {
    if (validSlot(g, slot)) g.m.sound->setVolume(g.bank.buffer[slot], hundredthsDb);
}
void startGunVoice(Game&) {}
void startTorpedoVoice(Game&) {}

}  // namespace sc
