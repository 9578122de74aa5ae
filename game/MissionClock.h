#pragma once
// The mission clock and the asteroid warning lamp, run by their own timers.
namespace sc {
struct Game;
// The mission clock, once a second.
void secondTick(Game& g);
// While the electrical system is damaged each second puts the flicker panel over the whole screen.
void stretchFlickerPanel(Game& g);
// The asteroid warning lamp, every 100 ms.
void warningLampTick(Game& g);
}  // namespace sc
