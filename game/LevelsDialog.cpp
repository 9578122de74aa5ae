#include "game/LevelsDialog.h"

#include "audio/SoundBank.h"
#include "audio/SoundSlots.h"
#include "speech/SpeechWindow.h"
#include "state/Game.h"
#include "state/Int16.h"

namespace sc {

namespace {

// A bar's level goes at once to every buffer that plays at that level, in slot order (a pool's
// order too); the computer's bar is the speech volume, 0..100, which no buffer plays at.
void applyBar(Game& g, const LevelBar& bar, int v) {
    if (bar.scale == LevelScale::SpeechVolume) {
        setVolumeSlider(g, v);
        return;
    }
    for (int slot = firstSlot; slot <= lastLoadedSlot; ++slot) {
        if (slotTable[static_cast<std::size_t>(slot)].level == bar.level) setVolume(g, slot, v);
    }
}

// Setting a bar from code raises its change event only when the value really changes.
void setBarValue(Game& g, int bar, int v) {
    if (g.levelsDialog.bars[bar - 1] != v) levelBarChanged(g, bar, v);
}

}  // namespace

void loadLevelsDialog(Game& g) {
    g.levelsDialog = LevelsDialogState{};
    g.levelsDialog.loaded = true;
    Levels& lv = g.globals.levels;
    if (lv.levelComputer == 0) lv.levelComputer = 100;
    for (int bar = 1; bar <= static_cast<int>(levelBars.size()); ++bar) {
        setBarValue(g, bar, lv.*levelBars[static_cast<std::size_t>(bar - 1)].level);
    }
}

void unloadLevelsDialog(Game& g) {
    g.levelsDialog = LevelsDialogState{};
    g.globals.paused = false;
}

void setVolumesClicked(Game& g) {
    if (g.levelsDialog.Visible) {
        unloadLevelsDialog(g);
        return;
    }
    g.globals.paused = true;
    if (!g.levelsDialog.loaded) loadLevelsDialog(g);
    g.levelsDialog.Visible = true;
}

void levelBarChanged(Game& g, int bar, int value) {
    if (bar < 1 || bar > static_cast<int>(levelBars.size())) return;
    const LevelBar& b = levelBars[static_cast<std::size_t>(bar - 1)];
    const std::int16_t v = clamp16(value);
    g.levelsDialog.bars[bar - 1] = v;
    applyBar(g, b, v);
    g.globals.levels.*b.level = v;
}

}  // namespace sc
