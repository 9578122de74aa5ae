/*
 * Builds the cockpit's sprites with their starting sizes, pictures and visibility, and hands out
 * the slots that fighters, asteroids and beams are drawn in. The constructor fills the single
 * sprites and the pools through a few small builders, then walks allSprites() once to number them
 * in depth, so the order of that list is the stacking order. The slot functions at the end choose
 * between picture and outline pools by the menu's settings, and divide the one beamLines pool into
 * separate ranges whose limits are checked when compiling.
 */
#include "state/Cockpit.h"

#include <string>

namespace sc {

namespace {

Sprite make(const char* name, SpriteKind kind, float w, float h, bool visible, const char* image = "") {
    Sprite s;
    s.name = name;
    s.kind = kind;
    s.Width = w;
    s.Height = h;
    s.Visible = visible;
    s.image = image;
    return s;
}

Sprite shape(const char* name, ShapeForm form, float w, float h, bool visible) {
    Sprite s = make(name, SpriteKind::Shape, w, h, visible);
    s.form = form;
    return s;
}

// A line is placed by its two end points, so its width and height stay 0 and tell nothing about
// its extent. It starts hidden.
Sprite line(const char* name, float x1, float y1, float x2, float y2, float width) {
    Sprite s = make(name, SpriteKind::Line, 0, 0, false);
    s.X1 = x1;
    s.Y1 = y1;
    s.X2 = x2;
    s.Y2 = y2;
    s.lineWidth = width;
    return s;
}

Sprite label(const char* name, const char* caption, float w, float h, bool visible, float pt = 18) {
    Sprite s = make(name, SpriteKind::Label, w, h, visible);
    s.caption = caption;
    s.fontPt = pt;
    return s;
}

// Every slot becomes a full copy of the prototype and differs only in its index. Whatever was in
// the slot is overwritten, so shared looks belong on the prototype beforehand and exceptions for
// single slots must follow the call.
template <std::size_t N>
void fillPool(Pool<N>& pool, const Sprite& proto) {
    for (int i = 0; i < Pool<N>::size(); ++i) {
        pool.items[static_cast<std::size_t>(i)] = proto;
        pool.items[static_cast<std::size_t>(i)].index = i;
    }
}

// Rock sizes of the ten asteroid pictures (twips), one per index.
constexpr float rockSize[10][2] = {{1530, 1215}, {1320, 975},  {1500, 900}, {1140, 1080}, {1260, 1215},
                                   {1020, 840},  {1425, 1110}, {1200, 930}, {1380, 1170}, {1080, 1005}};

}  // namespace

// Slots 0 and 2 to 8 fall through to the plain fighter, and everything from 12 up shares the close
// view. The constructor's size table splits the slots the same way, so a change here usually needs
// one there.
const char* fighterImageFor(int slot) {
    if (slot == 1) return "squadron";
    if (slot == 9) return "bentwing";
    if (slot == 10) return "battlestation";
    if (slot == 11) return "spacestation";
    if (slot >= 12) return "fighter_close";
    return "fighter";
}

Cockpit::Cockpit() {
    upperPanel = make("upperPanel", SpriteKind::Picture, 23595, 3495, true, "cockpit_upper");
    lowerPanel = make("lowerPanel", SpriteKind::Picture, 23505, 5205, true, "cockpit_lower");
    // Each rock has its own size and picture, so fillPool does not fit and the index is set by
    // hand. Rock 3, for example, is 1140 by 1080 with the picture "rock3".
    for (int i = 0; i < 10; ++i) {
        Sprite s = make("asteroids", SpriteKind::Picture, rockSize[i][0], rockSize[i][1], true,
                        ("rock" + std::to_string(i)).c_str());
        s.index = i;
        asteroids.items[static_cast<std::size_t>(i)] = s;
    }
    crosshairUpright = make("crosshairUpright", SpriteKind::Picture, 15, 1935, true, "crosshair_v");
    crosshairAcross = make("crosshairAcross", SpriteKind::Picture, 2055, 15, true, "crosshair_h");
    for (int i = 0; i < 20; ++i) {
        // The size for slots 0 and 2 to 8; the branches below replace it for the slots with other
        // pictures. Slot 10, the battle station, becomes 4410 by 4020.
        float w = 3375, h = 3360;
        if (i == 1) w = 4500, h = 4380;
        else if (i == 9)
            w = 5895, h = 4320;
        else if (i == 10)
            w = 4410, h = 4020;
        else if (i == 11)
            w = 8250, h = 6555;
        else if (i >= 12)
            w = 5025, h = 5115;
        Sprite s = make("fighters", SpriteKind::Picture, w, h, true, fighterImageFor(i));
        s.index = i;
        fighters.items[static_cast<std::size_t>(i)] = s;
    }
    fighterFireFlash = make("fighterFireFlash", SpriteKind::Picture, 780, 750, false, "fire_flash");
    smallExplosion = make("smallExplosion", SpriteKind::Picture, 2790, 2775, false, "explosion_small");
    hitFlash = make("hitFlash", SpriteKind::Picture, 7545, 7050, false, "explosion_large");
    phaserBeam = make("phaserBeam", SpriteKind::Picture, 375, 3915, false, "phaser_beam");
    earth = make("earth", SpriteKind::Picture, 6810, 6855, false, "earth");
    tanker = make("tanker", SpriteKind::Picture, 6300, 3810, false, "tanker");
    blackoutPanel = make("blackoutPanel", SpriteKind::Picture, 735, 375, false, "black_panel");
    droid = make("droid", SpriteKind::Picture, 2100, 3255, false, "droid");
    asteroidWarningLamp = make("asteroidWarningLamp", SpriteKind::Picture, 855, 615, true, "warning_lamp");

    gunSight = make("gunSight", SpriteKind::Image, 2175, 2145, false, "sight");
    unusedWallA = make("unusedWallA", SpriteKind::Image, 3585, 4335, true, "wall_a");
    unusedWallB = make("unusedWallB", SpriteKind::Image, 3495, 4275, true, "wall_b");
    unusedWallC = make("unusedWallC", SpriteKind::Image, 3315, 5235, true, "wall_c");
    fillPool(unusedWallD, make("unusedWallD", SpriteKind::Image, 2955, 5415, true, "wall_d"));
    fighterHitBlot = make("fighterHitBlot", SpriteKind::Image, 750, 720, false, "pink_blot");

    fillPool(asteroidOutlines, shape("asteroidOutlines", ShapeForm::Ellipse, 135, 375, false));
    // These exceptions come after the fill, which would otherwise overwrite them. Outlines 0 and
    // 10 to 20 end up 135 by 255, outline 1 is 735 by 855, and 2 to 9 keep the prototype's 135 by
    // 375.
    asteroidOutlines(0).Width = 135, asteroidOutlines(0).Height = 255;
    asteroidOutlines(1).Width = 735, asteroidOutlines(1).Height = 855;
    for (int i = 10; i <= 20; ++i) asteroidOutlines(i).Width = 135, asteroidOutlines(i).Height = 255;
    for (auto& s : asteroidOutlines) s.border = Rgb{200, 200, 200};

    Sprite star = shape("stars", ShapeForm::Ellipse, 50, 50, true);
    star.filled = true;
    star.fill = Rgb{255, 255, 255};
    fillPool(stars, star);

    Sprite torpedo = shape("torpedoes", ShapeForm::Ellipse, 735, 615, false);
    torpedo.filled = true;
    torpedo.fill = Rgb{255, 128, 0};
    torpedo.border = Rgb{255, 128, 0};
    fillPool(torpedoes, torpedo);

    fillPool(fighterOutlines, shape("fighterOutlines", ShapeForm::Ellipse, 375, 255, false));

    heartbeatDot = shape("heartbeatDot", ShapeForm::Ellipse, 255, 255, true);
    heartbeatDot.filled = true;
    heartbeatDot.fill = Rgb{255, 0, 0};
    heartbeatDot.border = Rgb{255, 0, 0};

    // Together the three lines of one index form an H: uprights at x 240 and 840 running from y
    // 1080 to 1800, joined by a bar at 1440, halfway down.
    fillPool(outlineLeftWings, line("outlineLeftWings", 240, 1080, 240, 1800, 4));
    fillPool(outlineRightWings, line("outlineRightWings", 840, 1080, 840, 1800, 4));
    fillPool(outlineWingBars, line("outlineWingBars", 240, 1440, 840, 1440, 4));
    // Beams start hidden and without length; their end points have to be set before showing one
    // means anything.
    fillPool(beamLines, line("beamLines", 0, 0, 0, 0, 1));

    scoreLabel = label("scoreLabel", "", 1575, 735, true);
    clockLabel = label("clockLabel", "", 2895, 735, true);
    gameOverLabel = label("gameOverLabel", "Game Over", 6495, 1695, false, 48);
    gameOverLabel.bold = true;
    mousePadLabel = label("mousePadLabel", "   Mouse Pad", 400, 400, true, 8);
    mousePadLabel.fore = Rgb{0, 0, 0};
    mousePadLabel.back = Rgb{192, 192, 192};
    statusLabel = label("statusLabel", "", 6495, 495, true);

    quitButton = make("quitButton", SpriteKind::Button, 735, 495, true);
    quitButton.caption = "Quit";
    quitButton.fontPt = 8;

    // This has to stay last: each assignment above replaces a whole sprite, and would throw away a
    // depth given earlier. Counting up before use gives each sprite its own, rising number.
    for (Sprite* s : allSprites()) s->z = ++zCounter;
}

// The pointers lead to the cockpit's own sprites, not to copies, so changes through them stick and
// they must not outlive it. A sprite left out of this list gets no depth from the constructor, and
// moving an entry changes what it overlaps.
std::vector<Sprite*> Cockpit::allSprites() {
    std::vector<Sprite*> v;
    auto add = [&v](Sprite& s) { v.push_back(&s); };
    auto addPool = [&v](auto& pool) {
        for (auto& s : pool) v.push_back(&s);
    };
    add(upperPanel);
    add(lowerPanel);
    addPool(asteroids);
    add(crosshairUpright);
    add(crosshairAcross);
    addPool(fighters);
    for (Sprite* s : {&fighterFireFlash, &smallExplosion, &hitFlash, &phaserBeam, &earth, &tanker, &blackoutPanel,
                      &droid, &asteroidWarningLamp, &gunSight, &unusedWallA, &unusedWallB, &unusedWallC})
        add(*s);
    addPool(unusedWallD);
    add(fighterHitBlot);
    addPool(asteroidOutlines);
    addPool(stars);
    addPool(torpedoes);
    addPool(fighterOutlines);
    add(heartbeatDot);
    addPool(outlineLeftWings);
    addPool(outlineRightWings);
    addPool(outlineWingBars);
    addPool(beamLines);
    for (Sprite* s : {&scoreLabel, &clockLabel, &gameOverLabel, &mousePadLabel, &statusLabel, &quitButton}) add(*s);
    return v;
}

// The menu setting is read on each call, so a reference kept while the setting changes still
// points into the pool that was in use before. Fetch the slot afresh instead of storing it.
Sprite& fighterSlot(Cockpit& f, int i) { return f.menu.fakeFighters.Checked ? f.fighterOutlines(i) : f.fighters(i); }
Sprite& asteroidSlot(Cockpit& f, int i) {
    return f.menu.fakeAsteroids.Checked ? f.asteroidOutlines(i) : f.asteroids(i);
}
// The named ranges share beamLines without overlapping, and each pool holds the slots the rules use.
static_assert(warpStreakCount <= droidLaserLine && droidLaserLine < firstFighterShot);
// Fighter shots run exactly to the end of beamLines, so resizing the pool means adjusting the
// ranges too.
static_assert(firstFighterShot + fighterShotCount == decltype(Cockpit::beamLines)::size());
static_assert(fighterCount <= fighterShotCount);
// The outline pool may be larger than the picture pool, so only indexes below asteroidCount are
// valid under both menu settings.
static_assert(asteroidCount == decltype(Cockpit::asteroids)::size() &&
              asteroidCount <= decltype(Cockpit::asteroidOutlines)::size());
static_assert(fighterCount == decltype(Cockpit::fighters)::size() &&
              fighterCount == decltype(Cockpit::fighterOutlines)::size() &&
              fighterCount == decltype(Cockpit::outlineLeftWings)::size());
static_assert(torpedoCount == decltype(Cockpit::torpedoes)::size());
static_assert(driftingStarCount <= decltype(Cockpit::stars)::size());
static_assert(lastLeftFighter < deathStarSlot && deathStarSlot <= lastCentreFighter &&
              lastCentreFighter < fighterCount);

// The range is checked here because an index just past the streaks can still be valid in
// beamLines, where it would quietly alter the droid's laser or a fighter's shot.
Sprite& warpStreak(Cockpit& f, int k) {
    if (k < 0 || k >= warpStreakCount) throw PoolIndexError("index outside the warp streaks");
    return f.beamLines(k);
}
Sprite& droidLaser(Cockpit& f) { return f.beamLines(droidLaserLine); }
// Shot 0 is line firstFighterShot and the last shot is the pool's last line. Without the check, -1
// would reach a line below the shots' own range.
Sprite& fighterShot(Cockpit& f, int i) {
    if (i < 0 || i >= fighterShotCount) throw PoolIndexError("index outside the fighter shots");
    return f.beamLines(firstFighterShot + i);
}

}  // namespace sc
