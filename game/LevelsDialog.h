#pragma once
// The levels dialog's behaviour: opening and closing it, and each bar setting its sound's level.
namespace sc {

struct Game;

// "Set Volumes": close the dialog if it is open, otherwise pause and open it.
void setVolumesClicked(Game& g);
// Create the dialog (hidden): every bar takes its level, and each bar that moves applies it.
void loadLevelsDialog(Game& g);
// Unloading always unpauses, whoever paused.
void unloadLevelsDialog(Game& g);
// Bar n (1-based, in levelBars' order; any other n is ignored) now holds `value`: apply it at once
// and keep it as the bar's level.
void levelBarChanged(Game& g, int bar, int value);

}  // namespace sc
