/*
 * Draws needles, lamps, radar, voice trace and load bar into an ImGui draw list over the two panel
 * pictures. update stores the readings and the time and eases four shown values towards their
 * targets. The two draw methods then build a PanelSpace from the panel sprite and pass it to the
 * helpers, which place everything in the art's units. Blinking and the radar sweep depend only on
 * the stored time, so drawing changes no state and update must run each frame to keep them moving.
 */
#include "platform/CockpitInstruments.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iterator>

#include "platform/DiscAtlas.h"
#include "state/Sprite.h"

namespace sc {

namespace {

constexpr float pi = 3.14159265f;

// The panel pictures' own units: positions below are where their art puts each instrument.
constexpr float lowerArtWidth = 23505, upperArtWidth = 23595;

// One scale serves both axes, so the art keeps its proportions and the panel's height plays no
// part.
struct PanelSpace {
    ImVec2 origin;
    float scale;  // pixels per unit of the art
    ImVec2 at(float x, float y) const { return {origin.x + x * scale, origin.y + y * scale}; }
    float len(float units) const { return units * scale; }
};

PanelSpace spaceOf(const Sprite& panel, float artWidth, float ppt) {
    return {{panel.Left * ppt, panel.Top * ppt}, panel.Width / artWidth * ppt};
}

// Only alpha is clamped; r, g and b must already be within 0 to 255, or they would spill into the
// neighbouring channels of the packed colour.
ImU32 rgba(int r, int g, int b, int a = 255) { return IM_COL32(r, g, b, std::clamp(a, 0, 255)); }

struct Glow {
    int r, g, b;
};
constexpr Glow green{82, 255, 134}, red{255, 74, 58}, amber{255, 194, 58}, cyan{73, 230, 255};

Glow glowOf(Alert a) { return a == Alert::Normal ? green : a == Alert::Caution ? amber : red; }

// A lit lens: a soft halo in two rings, the lens, and its hot centre.
void lamp(ImDrawList* dl, const PanelSpace& p, float x, float y, float radius, Glow c, float brightness = 1) {
    const ImVec2 centre = p.at(x, y);
    // Brightness scales alpha, not colour: 0.3 gives 76 for the lens, 25 for the inner ring and 10
    // for the outer one.
    const int a = static_cast<int>(255 * brightness);
    addFilledDisc(dl, centre, p.len(radius), rgba(c.r, c.g, c.b, a / 7));
    addFilledDisc(dl, centre, p.len(radius * 0.65f), rgba(c.r, c.g, c.b, a / 3));
    addFilledDisc(dl, centre, p.len(radius * 0.36f), rgba(c.r, c.g, c.b, a));
    addFilledDisc(dl, centre, p.len(radius * 0.15f), rgba(255, 245, 235, a));
}

// A needle over a 270-degree dial, 0 at the lower left, 1 at the lower right.
void needle(ImDrawList* dl, const PanelSpace& p, float x, float y, double value) {
    // Degrees clockwise from straight up: 0 gives -135, 0.5 gives 0 and 1 gives 135. Clamping
    // holds the needle at the end of the dial for readings beyond it.
    const float angle = (-135 + 270 * static_cast<float>(std::clamp(value, 0.0, 1.0))) * pi / 180;
    const float s = std::sin(angle), c = -std::cos(angle);  // the needle's direction, up at 0
    // along runs from the pivot towards the tip and across at right angles to it, so a negative
    // along makes the short tail behind the pivot.
    auto point = [&](float along, float across) {
        return p.at(x + along * s - across * c, y + along * c + across * s);
    };
    dl->AddQuadFilled(point(-50, -16), point(-50, 16), point(290, 5), point(290, -5), rgba(255, 138, 40));
    dl->AddLine(point(0, 0), point(280, 0), rgba(255, 241, 214), std::max(1.0f, p.len(6)));
    // The hub comes last to cover the needle's root.
    addFilledDisc(dl, p.at(x, y), p.len(62), rgba(123, 134, 144));
    addFilledDisc(dl, p.at(x - 14, y - 16), p.len(30), rgba(213, 221, 228));
}

constexpr float readoutUnits = 120;      // the radar's readouts, in the art's units
constexpr float annunciatorUnits = 160;  // the overhead annunciators' legends, as the art engraves them

void text(ImDrawList* dl, ImFont* font, const PanelSpace& p, float x, float baseline, ImU32 colour, const char* s) {
    if (!font) return;
    // The same rounding and 9-pixel floor as instrumentFontPixels. The two sizes agree when the
    // panel is as wide as its art, because the scale is then ppt itself.
    const float px = std::max(9.0f, std::round(p.len(readoutUnits)));
    // AddText wants the top of the text, so the baseline is raised by 0.85 of the text height.
    dl->AddText(font, px, ImVec2(p.at(x, 0).x, p.at(0, baseline).y - px * 0.85f), colour, s);
}

// Lamps sit on the system module in the order of the readings, 418 units apart.
void systemLamps(ImDrawList* dl, const PanelSpace& p, const CockpitReadings& r, double seconds) {
    if (r.panelDark) return;
    const bool blinkOn = std::fmod(seconds, 0.6) < 0.3;
    for (int i = 0; i < lampCount; ++i) {
        const float x = 4580 + 418.0f * i;
        // A damaged system's lamp dims to 0.3 in the second half of each 0.6 seconds instead of
        // going out.
        if (r.damaged[i]) lamp(dl, p, x, 780, 170, red, blinkOn ? 1.0f : 0.3f);
        else lamp(dl, p, x, 780, 170, green);
    }
}

void proximityLamp(ImDrawList* dl, const PanelSpace& p, const CockpitReadings& r, double seconds) {
    if (!r.proximity || r.panelDark) return;
    // Flickers four times a second between two strengths; the inner rectangle follows at two
    // thirds, 170 or 100.
    const int a = std::fmod(seconds, 0.25) < 0.125 ? 255 : 150;
    dl->AddRectFilled(p.at(7195, 1095), p.at(7860, 1520), rgba(255, 58, 34, a), p.len(30));
    dl->AddRectFilled(p.at(7300, 1180), p.at(7755, 1435), rgba(255, 208, 190, a * 2 / 3), p.len(30));
}

void gauges(ImDrawList* dl, const PanelSpace& p, const CockpitReadings& r, double shields, double time, double load,
            double speed) {
    // Shields count to 100 and are divided down to the needle's 0 to 1; the other three are passed
    // on as they are.
    needle(dl, p, 8630, 1330, shields / 100);
    needle(dl, p, 9530, 1330, time);
    needle(dl, p, 13975, 1330, load);
    needle(dl, p, 14875, 1330, speed);
    // The needles are already drawn by now, so a dark panel loses only the shield lamp.
    if (r.panelDark) return;
    lamp(dl, p, 8630, 2150, 150, glowOf(r.shieldAlert));
}

// One turn every two and a half seconds; a blip glows as the sweep passes and fades behind it.
void radar(ImDrawList* dl, ImFont* font, const PanelSpace& p, const CockpitReadings& r, double seconds) {
    constexpr float cx = 11752, cy = 1425, rim = 700;
    // Degrees clockwise from the top: 1 second into a turn gives 0.4 * 360 = 144.
    const float sweep = static_cast<float>(std::fmod(seconds / 2.5, 1.0) * 360);
    const ImVec2 centre = p.at(cx, cy);
    constexpr int trail = 10;
    // Ten wedges of 6 degrees trail 60 degrees behind the sweep, their alpha falling from 110 to
    // 11.
    for (int i = 0; i < trail; ++i) {
        const float a0 = (sweep - 6.0f * (i + 1)) * pi / 180, a1 = (sweep - 6.0f * i) * pi / 180;
        dl->AddTriangleFilled(centre, p.at(cx + rim * std::sin(a0), cy - rim * std::cos(a0)),
                              p.at(cx + rim * std::sin(a1), cy - rim * std::cos(a1)),
                              rgba(61, 255, 156, 110 * (trail - i) / trail));
    }
    const float a = sweep * pi / 180;
    dl->AddLine(centre, p.at(cx + rim * std::sin(a), cy - rim * std::cos(a)), rgba(184, 255, 216),
                std::max(1.0f, p.len(20)));
    for (const RadarContact& c : r.contacts) {
        const float b = static_cast<float>(c.bearing);
        // Adding 720 keeps the dividend from going negative for bearings up to 720. With the sweep
        // at 10 and a blip at 350, 380 wraps to 20 degrees, so since is about 0.06 and the blip is
        // still bright.
        const float since = std::fmod(sweep - b + 720.0f, 360.0f) / 360;  // 0 just swept .. 1 about to be
        const float bright = 1.0f - 0.65f * since;
        // Range is a fraction of the rim, so 0.5 puts the blip 350 units from the centre.
        const float d = static_cast<float>(c.range) * rim, rad = b * pi / 180;
        const float x = cx + d * std::sin(rad), y = cy - d * std::cos(rad);
        const Glow colour = c.kind == ContactKind::Asteroid ? amber : c.kind == ContactKind::DeathStar ? cyan : red;
        lamp(dl, p, x, y, c.kind == ContactKind::DeathStar ? 150 : 110, colour, bright);
    }
    char line[32];
    const ImU32 bright = rgba(77, 255, 174), dim = rgba(43, 191, 127);
    std::snprintf(line, sizeof line, "TGT %d", std::min(r.targetsInView, 99));
    text(dl, font, p, 12690, 860, bright, line);
    const RadarContact* nearest = r.nearest();
    // The readout shows ten times the fraction, so 0.42 reads 4.2. A null nearest gives dashes
    // here and in the bearing.
    if (nearest) std::snprintf(line, sizeof line, "RNG %.1f", nearest->range * 10);
    else std::snprintf(line, sizeof line, "RNG ---");
    text(dl, font, p, 12690, 1030, dim, line);
    // Adding 360 turns -90 into 270, and the remainder after rounding makes 359.7 read 000 rather
    // than 360.
    if (nearest) std::snprintf(line, sizeof line, "BRG %03d", static_cast<int>(std::lround(nearest->bearing + 360)) % 360);
    else std::snprintf(line, sizeof line, "BRG ---");
    text(dl, font, p, 12690, 1200, dim, line);
}

// The voice's trace: a calm line on a quiet channel, a busy wave while the announcer speaks.
void commScope(ImDrawList* dl, const PanelSpace& p, const CockpitReadings& r, double seconds) {
    constexpr int points = 56;
    constexpr float left = 17850, right = 19100, mid = 1010;
    ImVec2 trace[points];
    const float t = static_cast<float>(seconds);
    // Each new value shifts the wave's phase, so the trace changes shape from word to word; the
    // remainder keeps the shift below 17 for non-negative counts.
    const float word = static_cast<float>(r.spokenWord % 17);
    for (int i = 0; i < points; ++i) {
        const float u = static_cast<float>(i) / (points - 1);
        float y = 6 * std::sin(u * 40 + t * 3);
        if (r.speaking) {
            // Swings between 0.1 and 1, so the wave swells and sinks without going flat.
            const float envelope = 0.55f + 0.45f * std::sin(t * 7 + word);
            // The last factor falls to zero at both ends, which pins the wave to the middle line
            // there.
            y = envelope * (120 * std::sin(u * 31 + t * 23 + word) + 60 * std::sin(u * 83 - t * 37)) *
                std::sin(u * pi);
        }
        trace[i] = p.at(left + (right - left) * u, mid - y);
    }
    dl->AddPolyline(trace, points, r.speaking ? rgba(73, 230, 255) : rgba(42, 140, 170), ImDrawFlags_None,
                    std::max(1.0f, p.len(22)));
}

// Nine cells; the last two are the overload zone.
void reactorBar(ImDrawList* dl, const PanelSpace& p, double load) {
    // Rounds to the nearest cell: a load of 0.5 gives 4.5 and lights 5. The eighth cell, the first
    // in the overload colour, needs about 0.834.
    const int lit = static_cast<int>(std::lround(std::clamp(load, 0.0, 1.0) * 9));
    for (int k = 0; k < lit; ++k) {
        const float x = 14650 + 150.0f * k;
        dl->AddRectFilled(p.at(x, 2390), p.at(x + 110, 2650), k >= 7 ? rgba(255, 90, 34) : rgba(255, 178, 31),
                          p.len(12));
    }
}

// The overhead annunciators, left to right; the art paints them dark, the game lights them.
enum class Annunciator { Shields, Engines, Computer, Fuel, Hull };
// The order must match Annunciator, because annunciators casts the index into this array to that
// enum. A new legend needs an enumerator and a case in stateOf as well.
constexpr const char* annunciatorLegends[] = {"SHLD", "ENG", "COMP", "FUEL", "HULL"};
constexpr float annunciatorPitch = 660, annunciatorY = 2640, lensW = 600, lensH = 320;
constexpr float annunciatorX(int i) { return 9780 + annunciatorPitch * static_cast<float>(i); }

// What each annunciator shows: lit in a colour, blinking, or dark.
struct AnnunciatorState {
    bool lit;
    Glow colour;
    bool blinks;
};

AnnunciatorState stateOf(Annunciator a, const CockpitReadings& r) {
    // A system's annunciator is lit either way: steady green when sound, blinking red when
    // damaged.
    const auto system = [&](Lamp l) {
        const bool bad = r.damaged[static_cast<int>(l)];
        return AnnunciatorState{true, bad ? red : green, bad};
    };
    switch (a) {
        case Annunciator::Shields: return {true, glowOf(r.shieldAlert), false};
        case Annunciator::Engines: return system(Lamp::Navigation);
        case Annunciator::Computer: return system(Lamp::Computer);
        case Annunciator::Fuel: return {r.refuelling, amber, false};
        case Annunciator::Hull: return {r.hullStruck, red, false};
    }
    return {false, green, false};
}

// A lit annunciator: its lens filled with the colour, a halo round it, the legend dark on it.
void annunciators(ImDrawList* dl, ImFont* font, const PanelSpace& p, const CockpitReadings& r, double seconds) {
    if (r.panelDark) return;
    const bool blinkOn = std::fmod(seconds, 0.6) < 0.3;
    const float px = font ? font->FontSize : 0;  // made at the legends' size on this screen
    for (int i = 0; i < static_cast<int>(std::size(annunciatorLegends)); ++i) {
        const AnnunciatorState st = stateOf(static_cast<Annunciator>(i), r);
        if (!st.lit) continue;
        const float x = annunciatorX(i), y = annunciatorY;
        const bool full = !st.blinks || blinkOn;
        const Glow c = st.colour;
        // The halo reaches 20 units past the lens at the sides and 30 above and below. It is drawn
        // first so that the lens covers its middle.
        dl->AddRectFilled(p.at(x - lensW / 2 - 20, y - lensH / 2 - 30), p.at(x + lensW / 2 + 20, y + lensH / 2 + 30),
                          rgba(c.r, c.g, c.b, full ? 70 : 25), p.len(50));
        // In the dim half of a blink the lens falls to two fifths, red going from 255, 74, 58 to
        // 102, 29, 23, and the legend takes the full colour so that it still shows.
        dl->AddRectFilled(p.at(x - lensW / 2, y - lensH / 2), p.at(x + lensW / 2, y + lensH / 2),
                          full ? rgba(c.r, c.g, c.b) : rgba(c.r * 2 / 5, c.g * 2 / 5, c.b * 2 / 5), p.len(20));
        // Without a font the lens still lights and only the legend is left out.
        if (!font) continue;
        const char* legend = annunciatorLegends[i];
        // The huge width limit and zero wrap width keep the legend on one line.
        const ImVec2 size = font->CalcTextSizeA(px, 1e9f, 0, legend);
        const ImVec2 centre = p.at(x, y);
        // Whole-pixel positions keep the letters sharp.
        dl->AddText(font, px, ImVec2(std::round(centre.x - size.x / 2), std::round(centre.y - size.y / 2)),
                    full ? rgba(18, 20, 22) : rgba(c.r, c.g, c.b), legend);
    }
}

// Covers about 63% of the remaining gap in each span of `seconds`: from 100 towards 0 with dt
// equal to seconds, 36.8 is left. Two half steps give the same result as one whole step, so the
// motion does not depend on the frame rate. seconds must be above zero.
double approach(double shown, double target, double dt, double seconds) {
    return shown + (target - shown) * (1 - std::exp(-dt / seconds));
}

}  // namespace

float instrumentFontPixels(float ppt) { return std::max(9.0f, std::round(readoutUnits * ppt)); }

// At 0.1 pixels per twip this gives 16; below about 0.056 the floor of 9 takes over.
float annunciatorFontPixels(float ppt) { return std::max(9.0f, std::round(annunciatorUnits * ppt)); }

void CockpitInstruments::update(CockpitReadings readings, double seconds) {
    // The first update counts as 10 seconds, which puts even the slowest needle practically on its
    // reading at once. After that, a clock that steps back moves nothing and a long pause counts
    // as 1 second at most.
    const double dt = started_ ? std::clamp(seconds - seconds_, 0.0, 1.0) : 10.0;
    started_ = true;
    shownShields_ = approach(shownShields_, readings.shields, dt, 0.3);
    shownTime_ = approach(shownTime_, readings.missionTimeLeft, dt, 0.3);
    shownLoad_ = approach(shownLoad_, readings.reactorLoad, dt, 0.25);
    shownSpeed_ = approach(shownSpeed_, readings.speed, dt, 0.6);
    readings_ = std::move(readings);
    seconds_ = seconds;
}

// Gauges get the eased values, while the lamps, radar and voice trace use the latest readings
// directly. A null font drops only the radar's text.
void CockpitInstruments::drawOverLowerPanel(ImDrawList* dl, const Sprite& panel, ImFont* font, float ppt) const {
    const PanelSpace p = spaceOf(panel, lowerArtWidth, ppt);
    systemLamps(dl, p, readings_, seconds_);
    proximityLamp(dl, p, readings_, seconds_);
    gauges(dl, p, readings_, shownShields_, shownTime_, shownLoad_, shownSpeed_);
    radar(dl, font, p, readings_, seconds_);
    commScope(dl, p, readings_, seconds_);
}

// The bar uses the same eased load as the lower panel's needle, so the two move together.
void CockpitInstruments::drawOverUpperPanel(ImDrawList* dl, const Sprite& panel, ImFont* font, float ppt) const {
    const PanelSpace p = spaceOf(panel, upperArtWidth, ppt);
    reactorBar(dl, p, shownLoad_);
    annunciators(dl, font, p, readings_, seconds_);
}

}  // namespace sc
