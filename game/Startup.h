#pragma once
// Opening and closing the game window: timers, load, unload, activation.
namespace sc {
struct Game;

// Create the window's timers and run its load handler. Throws FatalError on a start-up error.
void OpenGameWindow(Game& g);
void Form_Load(Game& g);
// Runs once, whatever the route out. Throws FatalError when the settings cannot be saved.
void Form_Unload(Game& g);
// Each time the game window becomes active.
void Form_Activate(Game& g);
}  // namespace sc
