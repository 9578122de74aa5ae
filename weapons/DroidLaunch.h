#pragma once
// Sending the droid out on a strike mission.
namespace sc {
struct Game;
// Launch the droid on a strike mission, at most once every 20 seconds.
void sendDroid(Game& g);
}  // namespace sc
