#pragma once
// How bright the view is while the electrical system fails. The game blacks its panel out and back
// every tick; shown as it is that would flash the whole screen thirty times a second, which can
// bring on a seizure. The view shows the fault as the lights sagging once a second instead, never
// down to black.
namespace sc {

struct Cockpit;

inline constexpr double lightSagSeconds = 1.0;  // one sag a second, well under three flashes
inline constexpr double dimmestLight = 0.4;     // instruments and labels still read at the bottom
inline constexpr double lampsFailBelow = 0.7;   // the dashboard's lamps go out in the depth of a sag

// The light of a failing system at a frame's time in seconds: full, a quick sag to the dimmest,
// a slower recovery, full again until the next sag. It moves smoothly, with no jump from one
// frame to the next.
double sagLight(double seconds);

// How bright what lies behind the flicker panel is drawn this frame, 1 for untouched. Whether
// the game shows its panel in this tick does not matter while the fault lasts; once the game is
// over the panel stands still, and a panel left up shows as the dimmest light.
double lightBehindFlickerPanel(const Cockpit& f, double seconds);

}  // namespace sc
