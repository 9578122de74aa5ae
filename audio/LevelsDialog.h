#pragma once
namespace sc {

struct Game;

// "Set Volumes": close the dialog if it is open, otherwise pause and open it.
void SetV_Click(Game& g);
void loadLevelsDialog(Game& g);
// Unloading always unpauses.
void unloadLevelsDialog(Game& g);
// Bar n (1..9) moved to value v.
void VScroll_Change(Game& g, int bar, int value);

}  // namespace sc
