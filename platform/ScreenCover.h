#pragma once
// A picture that hides the whole screen under one opaque colour loses everything drawn behind it,
// and a software rasteriser would still pay for every pixel of it: the playfield starts at the
// front-most such picture. (The electrical fault's black panel is never drawn as one: the view
// dims what lies behind it instead.)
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
