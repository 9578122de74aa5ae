#pragma once
// The ways a desktop session ends the game without asking it: the terminal it was started from
// closes (SIGHUP) or the display goes away (a logout). Both must save like "q".
#include <functional>

namespace sc {

// Call on the UI thread once the game window is open (SDL sets up its own X error handling
// when it opens the display). saveAndReport runs the shutdown saves when the display is lost;
// the process then ends. Calling again replaces it; an empty one saves nothing.
void watchSessionEnd(std::function<void()> saveAndReport);

// True once for each hang-up of the terminal: the event loop then quits as it does on SIGTERM.
bool takeHangup();

}  // namespace sc
