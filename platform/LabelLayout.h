#pragma once
// Where each label's box and text go on screen, so every label reads in full at any screen shape:
// a text longer than its box widens the box, a label whose box starts under the text of the
// label before it on the same line starts after that text instead, and no text runs off the
// right edge. Twips throughout.
#include <functional>
#include <vector>

namespace sc {

struct Sprite;

struct LabelPlacement {
    const Sprite* label;
    float left, right;  // the box as drawn; the text starts at left
    bool drawBox;       // an empty label shows nothing, not even its back colour
};

// textWidth gives a caption's width in twips at the label's own font.
std::vector<LabelPlacement> placeLabels(const std::vector<const Sprite*>& labels, float screenWidth,
                                        const std::function<float(const Sprite&)>& textWidth);

}  // namespace sc
