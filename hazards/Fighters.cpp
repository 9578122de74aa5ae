/*
 * Brings fighters in: each call rolls how many arrive, then a slot for each, and places either an
 * outline or a picture there. A slot already showing a fighter is left alone, so that arrival is
 * lost. The slot number also decides the entry side: left, centre or right.
 */
#include "hazards/Fighters.h"

#include <cmath>

#include "hazards/Draws.h"
#include "hazards/LinePlacement.h"
#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/Game.h"
#include "state/ScalePicture.h"

namespace sc {

namespace {

// Fake fighters enter inside their half of the screen, pictures 2000 twips further out.
double fakeEntryLeft(Game& g, int slot) {
    const double W = g.ScreenW;
    if (slot <= lastLeftFighter) return std::floor(g.rnd() * W / 2);
    if (slot <= lastCentreFighter) return W / 2;
    return std::floor(W / 2 * g.rnd()) + W / 2;
}

double pictureEntryLeft(Game& g, int slot) {
    const double W = g.ScreenW;
    if (slot <= lastLeftFighter) return std::floor(g.rnd() * W / 2) - 2000;
    if (slot <= lastCentreFighter) return W / 2;
    return std::floor(W / 2 * g.rnd()) + W / 2 + 2000;
}

void showLine(Sprite& line, double x1, double y1, double x2, double y2) {
    placeLine(line, x1, y1, x2, y2);
    line.Visible = true;
}

void spawnFake(Game& g, int slot, int k) {
    Cockpit& f = g.window;
    Sprite& body = f.fighterOutlines(slot);
    if (body.Visible) return;
    body.Height = 255;
    body.Width = 255;
    f.outlineLeftWings(slot).lineWidth = 4;
    f.outlineRightWings(slot).lineWidth = 4;
    f.outlineWingBars(slot).lineWidth = 4;
    // Holds the fractional line width that growFake raises by 0.05 a step and floors for drawing,
    // so it must start equal to the widths set above.
    f.fakeFighterLineWidth[slot] = 4.0;
    body.Left = static_cast<float>(fakeEntryLeft(g, slot));
    // Later arrivals of one call enter 800 lower each. With ScreenH 12000, a draw of 0.5 and k =
    // 1, Top is 3000 + 4000 + 800 = 7800.
    body.Top = static_cast<float>(std::floor((g.ScreenH - 6000.0) * g.rnd()) + 4000 + k * 800);
    body.Visible = true;
    // The lines hold absolute end points, so they can be placed only once the body has its
    // position.
    const double L = body.Left, T = body.Top;
    showLine(f.outlineLeftWings(slot), L - 100, T - 150, L - 100, T + 400);
    showLine(f.outlineRightWings(slot), L + 475, T - 150, L + 475, T + 400);
    showLine(f.outlineWingBars(slot), L - 100, T + 100, L + 475, T + 100);
}

void spawnPicture(Game& g, int slot) {
    Cockpit& f = g.window;
    Sprite& fighter = f.fighters(slot);
    if (fighter.Visible) return;
    restoreFighterPicture(g, slot);
    f.fakeFighterLineWidth[slot] = 4.0;
    const double left = pictureEntryLeft(g, slot);
    if (slot == deathStarSlot) {
        // The Death Star is announced under "Announce Damage", not "Announce Bogies".
        f.statusLabel.caption = "Death star dead ahead";
        announceDamage(g, phrase::deathStarAhead);
    }
    fighter.Left = static_cast<float>(left);
    fighter.Top = static_cast<float>(std::floor((g.ScreenH - 6000.0) * g.rnd()) + 2000);
    fighter.Visible = true;
}

}  // namespace

void spawnFighter(Game& g) {
    if (g.window.gameOver || g.globals.paused) return;
    // Rolls 4 to 23 count as one arrival, so two or three fighters each come on just one roll in
    // 23.
    int arrivals = rollUpTo(g, 23);
    if (arrivals > 3) arrivals = 1;
    for (int k = 1; k <= arrivals; ++k) {
        int slot = rollUpTo(g, fighterCount);
        // The roll runs from 1 to fighterCount; folding the top value to 0 keeps it a valid index
        // and gives slot 0 its turn.
        if (slot == fighterCount) slot = 0;
        if (g.window.menu.fakeFighters.Checked) spawnFake(g, slot, k);
        else spawnPicture(g, slot);
    }
}

}  // namespace sc
