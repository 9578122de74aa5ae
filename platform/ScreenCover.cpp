/*
 * Searches the draw order from the front backwards for a visible picture that fills the display
 * with one opaque colour.
 */
#include "platform/ScreenCover.h"

#include "state/Sprite.h"

namespace sc {

namespace {

// Covers every pixel whose centre it covers, the pixels a rasteriser fills.
bool coversDisplay(const Sprite& s, float displayW, float displayH, float ppt) {
    // Half a pixel of slack: on a display 1024 wide, a right edge at 1023.5 still covers the last
    // pixel's centre.
    return s.Left * ppt <= 0.5f && s.Top * ppt <= 0.5f && (s.Left + s.Width) * ppt >= displayW - 0.5f &&
           (s.Top + s.Height) * ppt >= displayH - 0.5f;
}

}  // namespace

ScreenCover findScreenCover(const std::vector<Sprite*>& order, float displayW, float displayH, float pixelsPerTwip,
                            const std::function<std::optional<std::uint32_t>(const Sprite&)>& solidColourOf) {
    for (std::size_t i = order.size(); i-- > 0;) {
        const Sprite& s = *order[i];
        if (!s.Visible || (s.kind != SpriteKind::Picture && s.kind != SpriteKind::Image)) continue;
        if (!coversDisplay(s, displayW, displayH, pixelsPerTwip)) continue;
        if (const std::optional<std::uint32_t> colour = solidColourOf(s)) return {i, colour};
    }
    // No cover found: first is 0 and colour is empty, so no sprite counts as hidden.
    return {};
}

}  // namespace sc
