#pragma once
// When the cockpit's lights fail, a plain black panel flickers over the whole screen. Everything
// drawn behind it is lost under it, and a software rasteriser would still pay for every pixel of
// it and of the panel itself: the playfield starts at the front-most picture that hides the whole
// screen under one opaque colour.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace sc {

struct Sprite;

struct ScreenCover {
    std::size_t first = 0;  // index in the draw order of the first sprite that shows
    // The colour the cover paints the screen, when sprite `first` is one.
    std::optional<std::uint32_t> colour;
};

// `order` back to front; a sprite's rectangle is in twips, `pixelsPerTwip` from those to the
// display's pixels. `solidColourOf` gives a picture's one opaque colour, if it has one and is ready.
ScreenCover findScreenCover(const std::vector<Sprite*>& order, float displayW, float displayH, float pixelsPerTwip,
                            const std::function<std::optional<std::uint32_t>(const Sprite&)>& solidColourOf);

}  // namespace sc
