#pragma once
// The box a start-up failure is shown in before the game window exists, and that ends with the game.
#include <string>

namespace sc {

// Shows `message` in SDL's own error box and waits for OK. SDL draws that box in a child process,
// which a signal ending the game would leave on screen for good: here the box lives in a process
// group of its own that is ended with the game, however the game ends. False when no box could
// be shown, with SDL's reason in `reason`.
bool showStartupErrorBox(const std::string& title, const std::string& message, std::string& reason);

}  // namespace sc
