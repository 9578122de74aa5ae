#pragma once
// Draws the game window's sprites in draw order with ImGui's background draw list.
#include "platform/LabelLayout.h"

struct ImDrawList;
struct ImFont;
struct ImVec2;

namespace sc {

struct Game;
class TextureCache;
class CockpitInstruments;

struct LabelFonts {
    ImFont* regular = nullptr;  // DejaVu Sans, loaded at the labels' 18 points
    ImFont* bold = nullptr;     // DejaVu Sans Bold, at 48 points
    ImFont* instrument = nullptr;  // DejaVu Sans Mono Bold at the radar readouts' size: crisp when that small
    ImFont* annunciator = nullptr;  // DejaVu Sans Bold at the overhead annunciators' legend size
    float regularPixels = 13, boldPixels = 13;
};

struct Sprite;
struct Texture;

// A picture stretched over a..b (a pixel-exact one within a pixel of its size is put on whole
// pixels); one split into pieces has its opaque body drawn with blending off, its translucent rim
// blended and its clear parts not at all, and looks the same.
void drawPicture(ImDrawList* dl, const Texture& t, const ImVec2& a, const ImVec2& b);

// A label's caption width in twips as drawn at this display's scale.
float labelTextWidth(const Sprite& label, const LabelFonts& fonts, float pixelsPerTwip);

// Where a label's letters are inked, in twips from where its text is put, at this display's scale.
InkBox labelInk(const Sprite& label, const LabelFonts& fonts, float pixelsPerTwip);

// `seconds` is the frame's time, which paces the lights of a failing electrical system.
void drawPlayfield(Game& g, const TextureCache& textures, const LabelFonts& fonts, const CockpitInstruments& cockpit,
                   float pixelsPerTwip, double seconds);

}  // namespace sc
