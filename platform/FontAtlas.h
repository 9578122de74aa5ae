#pragma once
// The game's fonts and the instruments' discs, rasterised into ImGui's font atlas.
#include "platform/PlayfieldView.h"

struct ImFontAtlas;

namespace sc {

// Fills `atlas` (empty) with the windows' font at `displayH` lines and the cockpit's fonts at
// `pixelsPerTwip`, rasterised, discs included. Touches no GL and no ImGui context, only the
// atlas: it can run on a thread of its own while the window and GL start.
LabelFonts buildFontAtlas(ImFontAtlas& atlas, int displayH, float pixelsPerTwip);

}  // namespace sc
