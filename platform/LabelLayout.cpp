#include "platform/LabelLayout.h"

#include <algorithm>

#include "state/Cockpit.h"
#include "state/Sprite.h"

namespace sc {

namespace {

// Room between one label's text and the next label's (twips; about a space at 18 points).
constexpr float gap = 120;

bool sameLine(const Sprite& a, const Sprite& b) { return a.Top < b.Top + b.Height && b.Top < a.Top + a.Height; }

}  // namespace

std::vector<LabelPlacement> placeLabels(const std::vector<const Sprite*>& labels, float screenWidth,
                                        const std::function<float(const Sprite&)>& textWidth) {
    std::vector<LabelPlacement> out;
    for (const Sprite* s : labels) {
        const float width = s->caption.empty() ? 0 : textWidth(*s);
        out.push_back({s, s->Left, s->Left + std::max(s->Width, width), !s->caption.empty()});
    }
    std::vector<LabelPlacement*> byLeft;
    for (LabelPlacement& p : out) byLeft.push_back(&p);
    std::stable_sort(byLeft.begin(), byLeft.end(), [](auto* a, auto* b) { return a->left < b->left; });
    for (std::size_t i = 0; i < byLeft.size(); ++i) {
        LabelPlacement& p = *byLeft[i];
        if (p.label->caption.empty()) continue;
        // Only text pushes: an empty label beside it shows nothing to make room for.
        for (std::size_t j = 0; j < i; ++j) {
            const LabelPlacement& before = *byLeft[j];
            if (before.label->caption.empty() || !sameLine(*before.label, *p.label)) continue;
            if (p.left < before.right + gap) {
                const float shift = before.right + gap - p.left;
                p.left += shift;
                p.right += shift;
            }
        }
        // A text that would run off the right edge is drawn back onto the screen, as far as it can be.
        if (p.right > screenWidth && p.left < screenWidth) {
            const float shift = std::min(p.right - screenWidth, p.left);
            p.left -= shift;
            p.right -= shift;
        }
    }
    return out;
}

CentredLabel centreLabelOn(const Sprite& label, float x, float y, const InkBox& ink) {
    const float w = std::max(label.Width, ink.right - ink.left + 2 * gap);
    const float h = std::max(label.Height, ink.bottom - ink.top + 2 * gap);
    return {x - w / 2, y - h / 2, x + w / 2, y + h / 2, x - (ink.left + ink.right) / 2, y - (ink.top + ink.bottom) / 2};
}

ScreenPoint crosshairCentre(const Cockpit& f) {
    return {f.crosshairUpright.Left + f.crosshairUpright.Width / 2,
            f.crosshairAcross.Top + f.crosshairAcross.Height / 2};
}

}  // namespace sc
