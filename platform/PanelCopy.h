#pragma once
// A cockpit panel's opaque body put on screen as a plain copy of pixels. A software rasteriser
// copies memory far faster than it runs even the simplest shader over the same area, and a copy
// of pixels at one texel a pixel looks exactly as drawing them would.
#include <vector>

#include "platform/PanelPieces.h"
#include "platform/TextureCache.h"

struct ImDrawList;

namespace sc {

// The picture as a texture that can be copied from, its pixels in the window's byte order;
// `pieces` as split.
Texture makeCopyableTexture(RgbaImage image, std::vector<PanelPiece> pieces);

// Copies x0..x1 by y0..y1 of the framebuffer bound for reading, whose rows run down the picture
// as the screen's do, to the screen of height screenH with its top left corner at left, top.
// Scissoring must be off: a clipped copy is drawn, not copied.
void copyRowsToScreen(int x0, int y0, int x1, int y1, int left, int top, int screenH);

// Queues, at this point of the draw list, a copy of the texture's opaque pieces to the screen
// with the picture's top left corner at left, top (whole pixels).
void addOpaqueCopies(ImDrawList* dl, const Texture& t, int left, int top);

}  // namespace sc
