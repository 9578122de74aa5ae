#include "game/LevelsDialog.h"

#include "audio/SoundBank.h"
#include "audio/SoundSlots.h"
#include "speech/SpeechWindow.h"
#include "state/Game.h"
#include "state/Int16.h"

namespace sc {

namespace {

void applyBar(Game& g, int bar, int v) {
    switch (bar) {
        case 1: setVolume(g, sndTheme, v); break;
        case 2: setVolume(g, sndCantina, v); break;
        case 3:
            for (int slot : gunPool) setVolume(g, slot, v);
            break;
        case 4: setVolume(g, sndPhaser, v); break;
        case 5:
            for (int slot : torpedoPool) setVolume(g, slot, v);
            break;
        case 6: setVolume(g, sndExplosion, v); break;
        case 7: setVolume(g, sndFighter, v); break;
        case 8: setVolumeSlider(g, v); break;  // the speech volume, 0..100
        case 9: setVolume(g, sndDroid, v); break;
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
    const std::int16_t v = clamp16(value);
    g.levelsDialog.bars[bar - 1] = v;
    applyBar(g, bar, v);
    g.globals.levels.*levelBars[static_cast<std::size_t>(bar - 1)].level = v;
}

}  // namespace sc
