#pragma once
// Where each label's box and text go on screen, so every label reads in full at any screen shape:
// a text longer than its box widens the box, a label whose box starts under the text of the
// label before it on the same line starts after that text instead, no text runs off the right
// edge, and a label shown on a point has its letters centred there. Twips throughout.
#include <functional>
#include <vector>

namespace sc {

struct Cockpit;
struct Sprite;

struct LabelPlacement {
    const Sprite* label;
    float left, right;  // the box as drawn; the text starts at left
    bool drawBox;       // an empty label shows nothing, not even its back colour
};

// textWidth gives a caption's width in twips at the label's own font.
std::vector<LabelPlacement> placeLabels(const std::vector<const Sprite*>& labels, float screenWidth,
                                        const std::function<float(const Sprite&)>& textWidth);

// A caption's inked extent, twips from where its text is put: its letters' outlines, not the
// line's advance and leading, so letters centred by it look centred.
struct InkBox {
    float left, top, right, bottom;
};

// A label shown centred on a point: its box, at least the label's own size and around the letters,
// and where its text goes so that the letters' inked box is centred on the point. Twips.
struct CentredLabel {
    float left, top, right, bottom;  // the box
    float textX, textY;              // the text's top left corner
};
CentredLabel centreLabelOn(const Sprite& label, float x, float y, const InkBox& ink);

// Where the crosshair's two bars cross: the point the player aims with.
struct ScreenPoint {
    float x, y;
};
ScreenPoint crosshairCentre(const Cockpit& f);

}  // namespace sc
