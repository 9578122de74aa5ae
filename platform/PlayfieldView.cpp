#include "platform/PlayfieldView.h"

#include <SDL_opengl.h>
#include <imgui.h>
#include <imgui_internal.h>

#include <cmath>

#include "game/DrawOrder.h"
#include "platform/CockpitInstruments.h"
#include "platform/DiscAtlas.h"
#include "platform/ElectricalFlicker.h"
#include "platform/LabelLayout.h"
#include "platform/PanelCopy.h"
#include "platform/ScreenCover.h"
#include "platform/TextureCache.h"
#include "state/Game.h"

namespace sc {

namespace {

ImU32 colour(Rgb c, int alpha = 255) { return IM_COL32(c.r, c.g, c.b, alpha); }

// The frame's clear colour (SdlApp::endImGuiFrame).
constexpr ImU32 spaceColour = IM_COL32(0, 0, 0, 255);

void drawEllipse(ImDrawList* dl, ImVec2 a, ImVec2 b, const Sprite& s) {
    const ImVec2 c{(a.x + b.x) / 2, (a.y + b.y) / 2};
    const float rx = std::fabs(b.x - a.x) / 2, ry = std::fabs(b.y - a.y) / 2;
    if (rx < 0.01f || ry < 0.01f) return;
    if (rx < 1.5f && ry < 1.5f) {
        // A star: a few pixels; a filled rectangle reads the same and costs nothing.
        dl->AddRectFilled(ImVec2(c.x - rx, c.y - ry), ImVec2(c.x + rx + 0.5f, c.y + ry + 0.5f),
                          colour(s.filled ? s.fill : s.border));
        return;
    }
    if (s.filled) addFilledEllipse(dl, a, b, colour(s.fill));
    if (!s.bordered) return;
    const int segments = std::clamp(static_cast<int>((rx + ry) * 0.8f), 10, 64);
    for (int i = 0; i < segments; ++i) {
        const float t = 2 * 3.14159265f * i / segments;
        dl->PathLineTo(ImVec2(c.x + rx * std::cos(t), c.y + ry * std::sin(t)));
    }
    dl->PathStroke(colour(s.border), ImDrawFlags_Closed, 1.0f);
}

ImFont* labelFont(const Sprite& s, const LabelFonts& fonts) { return s.fontPt >= 30 ? fonts.bold : fonts.regular; }

// Point sizes scale with the display like everything else (20 twips to the point).
float labelPixels(const Sprite& s, float ppt) { return s.fontPt * 20 * ppt; }

void drawLabel(ImDrawList* dl, const LabelPlacement& p, const LabelFonts& fonts, float ppt) {
    if (!p.drawBox) return;
    const Sprite& s = *p.label;
    const ImVec2 a{p.left * ppt, s.Top * ppt}, b{p.right * ppt, (s.Top + s.Height) * ppt};
    if (s.opaqueBack) dl->AddRectFilled(a, b, colour(s.back));
    dl->PushClipRect(a, b, true);
    dl->AddText(labelFont(s, fonts), labelPixels(s, ppt), a, colour(s.fore), s.caption.c_str());
    dl->PopClipRect();
}

// "Game Over" in the middle of the view: on the crosshair, letters centred on its crossing.
void drawCentredLabel(ImDrawList* dl, const Sprite& s, const CentredLabel& c, const LabelFonts& fonts, float ppt) {
    const ImVec2 a{c.left * ppt, c.top * ppt}, b{c.right * ppt, c.bottom * ppt};
    if (s.opaqueBack) dl->AddRectFilled(a, b, colour(s.back));
    dl->PushClipRect(a, b, true);
    dl->AddText(labelFont(s, fonts), labelPixels(s, ppt), ImVec2(c.textX * ppt, c.textY * ppt), colour(s.fore),
                s.caption.c_str());
    dl->PopClipRect();
}

// What lies behind the flicker panel, darkened to `light` (1 leaves it as it is).
void dimBehind(ImDrawList* dl, const Sprite& panel, double light, float ppt) {
    const int alpha = static_cast<int>(std::lround(255 * (1 - light)));
    if (alpha <= 0) return;
    dl->AddRectFilled(ImVec2(panel.Left * ppt, panel.Top * ppt),
                      ImVec2((panel.Left + panel.Width) * ppt, (panel.Top + panel.Height) * ppt),
                      IM_COL32(0, 0, 0, std::min(alpha, 255)));
}

void drawButton(ImDrawList* dl, ImVec2 a, ImVec2 b, const Sprite& s, const LabelFonts& fonts, float ppt) {
    dl->AddRectFilled(a, b, IM_COL32(200, 200, 200, 255));
    dl->AddRect(a, b, IM_COL32(90, 90, 90, 255));
    const float px = std::max(10.0f, s.fontPt * 20 * ppt);
    const ImVec2 size = fonts.regular->CalcTextSizeA(px, 1e9f, 0, s.caption.c_str());
    dl->AddText(fonts.regular, px, ImVec2((a.x + b.x - size.x) / 2, (a.y + b.y - size.y) / 2), IM_COL32(0, 0, 0, 255),
                s.caption.c_str());
}

ImTextureID textureId(const Texture& t) { return reinterpret_cast<ImTextureID>(static_cast<std::uintptr_t>(t.id)); }

// Texture column or row i of n, from a to b: exact at both ends, so the outer pieces end where
// the whole picture would, and edges shared by two pieces come out of the same sum.
float along(float a, float b, int i, int n) { return i == n ? b : a + (b - a) * (static_cast<float>(i) / n); }

// Texture coordinates of texture pixel (x, y).
ImVec2 uvAt(const Texture& t, int x, int y) { return ImVec2(along(0, 1, x, t.width), along(0, 1, y, t.height)); }

void addPieces(ImDrawList* dl, const Texture& t, const ImVec2& a, const ImVec2& b, PieceKind kind) {
    for (const PanelPiece& p : t.pieces) {
        if (p.kind != kind) continue;
        const int x1 = p.x + p.w, y1 = p.y + p.h;
        dl->AddImage(textureId(t), ImVec2(along(a.x, b.x, p.x, t.width), along(a.y, b.y, p.y, t.height)),
                     ImVec2(along(a.x, b.x, x1, t.width), along(a.y, b.y, y1, t.height)), uvAt(t, p.x, p.y),
                     uvAt(t, x1, y1));
    }
}

}  // namespace

void drawPicture(ImDrawList* dl, const Texture& t, const ImVec2& at, const ImVec2& to) {
    // A picture rasterised at its size on screen goes on whole pixels, one texel to a pixel:
    // unfiltered sampling then picks the same texel in every piece as in the whole.
    const bool exact = t.pixelExact && std::fabs(to.x - at.x - t.width) < 1 && std::fabs(to.y - at.y - t.height) < 1;
    const ImVec2 a = exact ? ImVec2(std::round(at.x), std::round(at.y)) : at;
    const ImVec2 b = exact ? ImVec2(a.x + t.width, a.y + t.height) : to;
    if (t.pieces.empty() || !exact) {
        dl->AddImage(textureId(t), a, b);
        return;
    }
    if (t.framebuffer) {
        addOpaqueCopies(dl, t, static_cast<int>(a.x), static_cast<int>(a.y));
    } else {
        dl->AddCallback([](const ImDrawList*, const ImDrawCmd*) { glDisable(GL_BLEND); }, nullptr);
        addPieces(dl, t, a, b, PieceKind::Opaque);
        // The backend's own state again, blending on.
        dl->AddCallback(ImDrawCallback_ResetRenderState, nullptr);
    }
    addPieces(dl, t, a, b, PieceKind::Translucent);
}

float labelTextWidth(const Sprite& s, const LabelFonts& fonts, float ppt) {
    ImFont* font = labelFont(s, fonts);
    if (!font || ppt <= 0) return 0;
    return font->CalcTextSizeA(labelPixels(s, ppt), 1e9f, 0, s.caption.c_str()).x / ppt;
}

InkBox labelInk(const Sprite& s, const LabelFonts& fonts, float ppt) {
    ImFont* font = labelFont(s, fonts);
    if (!font || ppt <= 0 || font->FontSize <= 0) return {};
    // As the text is put down: each glyph's outline from the pen, the pen moved on by its advance.
    const float scale = labelPixels(s, ppt) / font->FontSize;
    InkBox ink{1e30f, 1e30f, -1e30f, -1e30f};
    float pen = 0;
    const char* text = s.caption.c_str();
    const char* end = text + s.caption.size();
    while (text < end) {
        unsigned int c = 0;
        text += ImTextCharFromUtf8(&c, text, end);
        const ImFontGlyph* glyph = font->FindGlyph(static_cast<ImWchar>(c));
        if (!glyph) continue;
        if (glyph->Visible) {
            ink.left = std::min(ink.left, pen + glyph->X0 * scale);
            ink.right = std::max(ink.right, pen + glyph->X1 * scale);
            ink.top = std::min(ink.top, glyph->Y0 * scale);
            ink.bottom = std::max(ink.bottom, glyph->Y1 * scale);
        }
        pen += glyph->AdvanceX * scale;
    }
    if (ink.left > ink.right) return {};
    return {ink.left / ppt, ink.top / ppt, ink.right / ppt, ink.bottom / ppt};
}

void drawPlayfield(Game& g, const TextureCache& textures, const LabelFonts& fonts, const CockpitInstruments& cockpit,
                   float ppt, double seconds) {
    ImDrawList* dl = ImGui::GetBackgroundDrawList();
    const Sprite& flickerPanel = g.window.blackoutPanel;
    const Sprite& gameOver = g.window.gameOverLabel;
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const std::vector<Sprite*> order = drawOrder(g.window);
    std::vector<const Sprite*> labels;
    for (const Sprite* s : order)
        if (s->Visible && s->kind == SpriteKind::Label) labels.push_back(s);
    const std::vector<LabelPlacement> placed =
        placeLabels(labels, display.x / ppt, [&](const Sprite& s) { return labelTextWidth(s, fonts, ppt); });
    const ScreenCover cover = findScreenCover(order, display.x, display.y, ppt, [&](const Sprite& s) {
        // Never drawn as the black picture it is: the view dims what lies behind it instead.
        if (&s == &flickerPanel) return std::optional<std::uint32_t>();
        const Texture* t = textures.find(s.image);
        return t ? t->solidColour : std::nullopt;
    });
    // Space is the frame's clear colour; filling it again would cost a full-screen pass.
    if (cover.colour && *cover.colour != spaceColour) dl->AddRectFilled(ImVec2(0, 0), display, *cover.colour);
    std::size_t nextLabel = 0;
    bool gameOverShows = false;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Sprite* s = order[i];
        const bool hidden = i < cover.first || (cover.colour && i == cover.first);
        // The game shows and hides this panel every tick of an electrical fault: the view dims in
        // slow sags instead, whether the panel is up in this tick or not.
        if (s == &flickerPanel) {
            if (!hidden) dimBehind(dl, flickerPanel, lightBehindFlickerPanel(g.window, seconds), ppt);
            continue;
        }
        if (!s->Visible) continue;
        if (s->kind == SpriteKind::Label) {
            const LabelPlacement& p = placed[nextLabel++];
            // Drawn last, so the crosshair's bars do not run through its letters.
            if (s == &gameOver) gameOverShows = !hidden;
            else if (!hidden) drawLabel(dl, p, fonts, ppt);
            continue;
        }
        if (hidden) continue;
        if (s->kind == SpriteKind::Line) {
            dl->AddLine(ImVec2(s->X1 * ppt, s->Y1 * ppt), ImVec2(s->X2 * ppt, s->Y2 * ppt), colour(s->border),
                        std::max(1.0f, s->lineWidth));
            continue;
        }
        const ImVec2 a{s->Left * ppt, s->Top * ppt};
        const ImVec2 b{(s->Left + s->Width) * ppt, (s->Top + s->Height) * ppt};
        if (b.x < 0 || b.y < 0 || a.x > display.x || a.y > display.y) continue;
        switch (s->kind) {
            case SpriteKind::Picture:
            case SpriteKind::Image:
                if (const Texture* t = textures.find(s->image)) drawPicture(dl, *t, a, b);
                if (s == &g.window.lowerPanel) cockpit.drawOverLowerPanel(dl, *s, fonts.instrument, ppt);
                if (s == &g.window.upperPanel) cockpit.drawOverUpperPanel(dl, *s, fonts.annunciator, ppt);
                break;
            case SpriteKind::Shape:
                if (s->form == ShapeForm::Ellipse) {
                    drawEllipse(dl, a, b, *s);
                } else {
                    if (s->filled) dl->AddRectFilled(a, b, colour(s->fill));
                    if (s->bordered) dl->AddRect(a, b, colour(s->border));
                }
                break;
            case SpriteKind::Label: break;
            case SpriteKind::Button: drawButton(dl, a, b, *s, fonts, ppt); break;
            case SpriteKind::Line: break;
        }
    }
    if (gameOverShows && !gameOver.caption.empty()) {
        const ScreenPoint sight = crosshairCentre(g.window);
        drawCentredLabel(dl, gameOver,
                         centreLabelOn(gameOver, sight.x, sight.y, labelInk(gameOver, fonts, ppt)), fonts,
                         ppt);
    }
}

}  // namespace sc
