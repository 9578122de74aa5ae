#pragma once
// Opening and closing the game window: timers, load, unload, activation.
namespace sc {
struct Game;

// Create the window's timers and run its load handler. Throws FatalError on a start-up error.
void openCockpit(Game& g);
void loadCockpit(Game& g);
// Runs once, whatever the route out. Throws FatalError when the settings cannot be saved.
void unloadCockpit(Game& g);
// Each time the game window becomes active.
void onCockpitActivated(Game& g);
}  // namespace sc
