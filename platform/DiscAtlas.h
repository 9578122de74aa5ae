#pragma once
// Filled discs as one textured quad each. A circle built of triangles is hundreds of thin
// anti-aliased slivers, and a software rasteriser pays for every one; a disc drawn once into the
// font atlas, at a few sizes, is two triangles and needs no texture of its own.
struct ImDrawList;
struct ImFontAtlas;
struct ImVec2;
typedef unsigned int ImU32;

namespace sc {

// With the fonts added and before the renderer uploads the atlas: builds the atlas with the discs.
void addDiscsToFontAtlas(ImFontAtlas& atlas);

// A filled ellipse filling a..b; drawn with ImGui's own polygons where the atlas has no disc for it.
void addFilledEllipse(ImDrawList* dl, const ImVec2& a, const ImVec2& b, ImU32 colour);
void addFilledDisc(ImDrawList* dl, const ImVec2& centre, float radius, ImU32 colour);

}  // namespace sc
