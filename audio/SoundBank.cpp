#include "audio/SoundBank.h"

#include "audio/SoundSlots.h"
#include "state/Game.h"

namespace sc {

namespace {

bool validSlot(Game& g, int slot) {
    return slot >= firstSlot && slot <= lastSlot && g.bank.buffer[slot] >= 0 && g.machine.sound;
}

template <std::size_t N>
void startPoolVoice(Game& g, const std::array<int, N>& pool) {
    for (int slot : pool) {
        if (!isPlaying(g, slot)) {
            playOnce(g, slot);
            return;
        }
    }
}

}  // namespace

void openSoundDevice(Game& g) { g.bank.deviceReady = g.machine.sound && g.machine.sound->create(); }

int loadSoundBuffer(Game& g, const std::string& file, int slot) {
    if (slot < firstSlot || slot > lastSlot) return -1;
    g.bank.buffer[slot] = -1;
    if (!g.bank.deviceReady) return -1;
    const int id = g.machine.sound->load(file);
    g.bank.buffer[slot] = id >= 0 ? id : -1;
    return g.bank.buffer[slot];
}

void createSoundBank(Game& g) {
    for (int slot = firstSlot; slot <= lastLoadedSlot; ++slot) {
        const SlotInfo& info = slotTable[static_cast<std::size_t>(slot)];
        if (!g.machine.sound || !g.machine.sound->has(info.file)) continue;
        // A file that is there but will not load counts as missing: its level stays unset too.
        if (loadSoundBuffer(g, info.file, slot) < 0) continue;
        // The theme starts before its volume is set, so it is briefly heard at full volume.
        if (slot == sndTheme && g.window.menu.music.Checked) playLooping(g, sndTheme);
        std::int16_t& level = g.globals.levels.*info.level;
        setVolume(g, slot, level != 0 ? level : info.defaultLevel);
        if (level == 0) level = info.defaultLevel;
    }
}

void applySoundLevels(Game& g) {
    for (int slot = firstSlot; slot <= lastLoadedSlot; ++slot) setVolume(g, slot, 0);
    const Levels& lv = g.globals.levels;
    // The buffers receive their levels in slot order; the order is observable on the device.
    for (int slot = firstSlot; slot <= lastLoadedSlot; ++slot) {
        const std::int16_t level = lv.*slotTable[static_cast<std::size_t>(slot)].level;
        if (level != 0) setVolume(g, slot, level);
    }
}

void playOnce(Game& g, int slot) {
    if (validSlot(g, slot)) g.machine.sound->playOnce(g.bank.buffer[slot]);
}
void playLooping(Game& g, int slot) {
    if (validSlot(g, slot)) g.machine.sound->playLooping(g.bank.buffer[slot]);
}
void stopSound(Game& g, int slot) {
    if (validSlot(g, slot)) g.machine.sound->stop(g.bank.buffer[slot]);
}
bool isPlaying(Game& g, int slot) { return validSlot(g, slot) && g.machine.sound->isPlaying(g.bank.buffer[slot]); }
void setVolume(Game& g, int slot, int hundredthsDb) {
    if (validSlot(g, slot)) g.machine.sound->setVolume(g.bank.buffer[slot], hundredthsDb);
}

void startGunVoice(Game& g) { startPoolVoice(g, gunPool); }
void startTorpedoVoice(Game& g) { startPoolVoice(g, torpedoPool); }

}  // namespace sc
