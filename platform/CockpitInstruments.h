#pragma once
// The cockpit's live instruments, drawn over the panel pictures from the game's readings.
#include "game/CockpitReadings.h"

struct ImDrawList;
struct ImFont;

namespace sc {

struct Sprite;

// The readouts' size in pixels at a display scale, so their font can be made at exactly that size.
float instrumentFontPixels(float pixelsPerTwip);
// The overhead annunciators' legends, likewise.
float annunciatorFontPixels(float pixelsPerTwip);

class CockpitInstruments {
public:
    // Once a frame, before drawing: the readings and the frame's time in seconds.
    void update(CockpitReadings readings, double seconds);
    // The last readings, which the next reading holds what the game no longer shows against.
    const CockpitReadings& readings() const { return readings_; }
    // Right after the panel picture, so whatever the game draws above the panel stays above.
    void drawOverLowerPanel(ImDrawList* dl, const Sprite& panel, ImFont* font, float pixelsPerTwip) const;
    void drawOverUpperPanel(ImDrawList* dl, const Sprite& panel, ImFont* font, float pixelsPerTwip) const;

private:
    CockpitReadings readings_;
    double seconds_ = 0;
    bool started_ = false;
    // Needles and the reactor bar swing to a reading instead of jumping to it.
    double shownShields_ = 100, shownTime_ = 1, shownLoad_ = 0, shownSpeed_ = 0;
};

}  // namespace sc
