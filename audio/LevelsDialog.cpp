/*
 * Opens and closes the levels dialog through one toggle: opening pauses the game, and unloading
 * clears the pause even if something else set it.
 */
#include "audio/LevelsDialog.h"

#include "game/Game.h"

namespace sc {

void loadLevelsDialog(Game& g) {
    g.form2.loaded = true;
    g.form2.Visible = true;
}

void unloadLevelsDialog(Game& g) {
    g.form2.loaded = false;
    g.form2.Visible = false;
    g.g.paused = false;
}

void SetV_Click(Game& g) {
    if (g.form2.Visible) {
        unloadLevelsDialog(g);
        return;
    }
    g.g.paused = true;
    loadLevelsDialog(g);
}

void VScroll_Change(Game&, int, int) {}

}  // namespace sc
