#include "platform/FontAtlas.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "desktop/Assets.h"
#include "platform/CockpitInstruments.h"
#include "platform/DiscAtlas.h"

namespace sc {

LabelFonts buildFontAtlas(ImFontAtlas& atlas, int displayH, float ppt) {
    LabelFonts fonts;
    const std::string regular = fontPath(false), bold = fontPath(true);
    // ImGui aborts on a missing font file: load only what is there.
    // The windows' font shows whatever text the player copies; the cockpit's labels, the big
    // captions and the readouts only ever show the game's own words. At 48 points a glyph is
    // thousands of texels, so those carry only the printable ASCII ones.
    static const ImWchar gameText[] = {0x0020, 0x007E, 0};
    // Glyphs this big gain nothing from being rasterised at three times their width for finer
    // placement; on whole pixels they stay crisp, and the atlas is a third of the size.
    ImFontConfig large;
    large.OversampleH = 1;
    large.PixelSnapH = true;
    if (!regular.empty()) {
        atlas.AddFontFromFileTTF(regular.c_str(), std::max(13.0f, std::round(15 * displayH / 768.0f)));
        fonts.regularPixels = std::max(10.0f, 18 * 20 * ppt);
        fonts.regular = atlas.AddFontFromFileTTF(regular.c_str(), fonts.regularPixels, &large, gameText);
    } else {
        atlas.AddFontDefault();
    }
    if (!bold.empty()) {
        fonts.boldPixels = std::max(10.0f, 48 * 20 * ppt);
        fonts.bold = atlas.AddFontFromFileTTF(bold.c_str(), fonts.boldPixels, &large, gameText);
        fonts.annunciator = atlas.AddFontFromFileTTF(bold.c_str(), annunciatorFontPixels(ppt), nullptr, gameText);
    }
    if (const std::string mono = instrumentFontPath(); !mono.empty())
        fonts.instrument = atlas.AddFontFromFileTTF(mono.c_str(), instrumentFontPixels(ppt), nullptr, gameText);
    if (!fonts.regular) fonts.regular = atlas.Fonts[0];
    if (!fonts.bold) fonts.bold = fonts.regular;
    if (!fonts.instrument) fonts.instrument = fonts.regular;
    if (!fonts.annunciator) fonts.annunciator = fonts.regular;
    // Rasterises the atlas, and the discs into it.
    addDiscsToFontAtlas(atlas);
    return fonts;
}

}  // namespace sc
