#include "game/CockpitReadings.h"

#include <algorithm>
#include <cmath>

#include "audio/SoundBank.h"
#include "state/DamageFlags.h"
#include "state/Game.h"
#include "state/MissionRules.h"
#include "state/ScoreText.h"

namespace sc {

namespace {

constexpr double pi = 3.14159265358979;

// Widths at which a thing reaches the ship: a fighter picture or a fake fighter rams, a rock may strike.
constexpr double fighterRamWidth = 4000, fakeFighterRamWidth = 1200, rockStrikeWidth = 3000;

// A picture rock grows 2.5 % a tick, a fake one 30 twips: the widths half a second short of a strike.
const double rockWarnWidth = rockStrikeWidth / std::pow(1.025, mainTicksPerSecond / 2);
constexpr double fakeRockWarnWidth = rockStrikeWidth - 30 * mainTicksPerSecond / 2;

// Where an arriving rock strikes rather than passing by.
bool inStrikeZone(const Game& g, const Sprite& s) {
    return s.Left > 0 && s.Left < g.ScreenW - 2000 && s.Top > 0 && s.Top < g.ScreenH - 2000;
}

// The windshield: across the screen, from the upper panel's lower edge to the lower panel's top.
// The panels are drawn over everything that flies, so a contact outside it is hidden.
bool inWindshield(const Game& g, const Sprite& s) {
    const Cockpit& f = g.window;
    const double top = std::max(0.0f, f.upperPanel.Top + f.upperPanel.Height);
    const double bottom = std::min(g.ScreenH, f.lowerPanel.Top);
    return s.Left + s.Width > 0 && s.Left < g.ScreenW && s.Top + s.Height > top && s.Top < bottom;
}

// Bearing from where it is across the view, range from how near its size says it is.
RadarContact contactFor(const Game& g, const Sprite& s, ContactKind kind, double reachWidth) {
    const double half = g.ScreenW / 2;
    const double dx = s.Left + s.Width / 2 - half;
    const double nearness = std::clamp(s.Width / reachWidth, 0.0, 1.0);
    return {kind, std::atan2(dx, half) * 180 / pi, 1 - 0.9 * nearness, inWindshield(g, s)};
}

// Lines have no box of their own; a visible one is a beam in the air.
int visibleCount(const auto& pool) {
    int n = 0;
    for (const Sprite& s : pool) n += s.Visible;
    return n;
}

double reactorLoad(Game& g) {
    Cockpit& f = g.window;
    double load = 0.15;
    for (int slot : {sndGun1, sndGun2, sndGun3, sndGun4}) load += isPlaying(g, slot) ? 0.2 : 0;
    load += 0.12 * visibleCount(f.torpedoes);
    load += f.phaserBeam.Visible ? 0.35 : 0;
    load += droidLaser(f).Visible ? 0.25 : 0;
    load += f.warpSecondsLeft > 0 ? 0.6 : 0;
    return std::min(load, 1.0);
}

Alert shieldAlert(int shields) {
    if (shields > 60) return Alert::Normal;
    return shields > 25 ? Alert::Caution : Alert::Warning;
}

double speed(const Game& g) {
    const Cockpit& f = g.window;
    if (f.gameOver || g.globals.paused) return 0;
    if (f.warpSecondsLeft > 0) return 1;
    if (f.worldMovingDown || f.worldMovingUp || f.worldMovingLeft || f.worldMovingRight) return 0.55;
    return 0.35;
}

}  // namespace

const RadarContact* CockpitReadings::nearest() const {
    const auto it = std::min_element(contacts.begin(), contacts.end(),
                                     [](const RadarContact& a, const RadarContact& b) { return a.range < b.range; });
    return it == contacts.end() ? nullptr : &*it;
}

CockpitReadings readCockpit(Game& g, const CockpitReadings& previous) {
    Cockpit& f = g.window;
    CockpitReadings r;
    const DamageFlags flags = damageFlags(f, g.globals);
    r.damaged = {flags.navigation, flags.torpedo, flags.gun, flags.phaser, flags.electrical, flags.computer};
    r.panelDark = f.electricalDamaged && f.blackoutPanel.Visible;
    r.shields = std::clamp<int>(f.shields, 0, 100);
    r.shieldAlert = shieldAlert(r.shields);
    r.missionTimeLeft = startsWithNumber(f.clockLabel.caption)
                            ? std::clamp(1 - static_cast<double>(clockValue(g)) / missionSeconds, 0.0, 1.0)
                            : previous.missionTimeLeft;
    r.refuelling = f.refuelling;
    r.hullStruck = f.hitFlash.Visible || (f.gameOver && f.shields <= 0);

    const bool fakeFighters = f.menu.fakeFighters.Checked;
    for (int i = 0; i < fighterCount; ++i) {
        const Sprite& s = fighterSlot(f, i);
        if (!s.Visible) continue;
        const ContactKind kind = !fakeFighters && i == deathStarSlot ? ContactKind::DeathStar : ContactKind::Fighter;
        r.contacts.push_back(contactFor(g, s, kind, fakeFighters ? fakeFighterRamWidth : fighterRamWidth));
    }
    const bool fakeRocks = f.menu.fakeAsteroids.Checked;
    for (int i = 0; i < asteroidCount; ++i) {
        const Sprite& s = asteroidSlot(f, i);
        if (!s.Visible) continue;
        r.contacts.push_back(contactFor(g, s, ContactKind::Asteroid, rockStrikeWidth));
        if (inStrikeZone(g, s) && s.Width > (fakeRocks ? fakeRockWarnWidth : rockWarnWidth)) r.proximity = true;
    }
    r.targetsInView = static_cast<int>(
        std::count_if(r.contacts.begin(), r.contacts.end(), [](const RadarContact& c) { return c.inView; }));

    r.reactorLoad = reactorLoad(g);
    r.speed = speed(g);
    r.speaking = g.speechWindow.speaking;
    r.spokenWord = g.speechWindow.SelStart;
    return r;
}

}  // namespace sc
