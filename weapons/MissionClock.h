#pragma once
// The mission clock and the asteroid warning lamp, run by their own timers.
namespace sc {
struct Game;
// The mission clock, once a second.
void Timer2_Timer(Game& g);
// While the electrical system is damaged each second puts the flicker panel over the whole screen.
void stretchFlickerPanel(Game& g);
// The asteroid warning lamp, every 100 ms.
void Timer3_Timer(Game& g);
}  // namespace sc
