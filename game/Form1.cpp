/*
 * Builds the game window's sprites with their starting sizes, looks and stacking order, and maps
 * game slots to the sprites that stand for them. The constructor fills the sprites through small
 * factory helpers, then walks allSprites() to number z, so the order of that list is the initial
 * stacking. The accessors at the end hand out references into the window's pools: those for
 * fighters and asteroids read a menu check mark on each call, while those for streaks, laser and
 * shots divide the single pool Line4 between them.
 */
#include "game/Form1.h"

#include <string>

namespace sc {

namespace {

// Position is not set here, nor are colours, fonts or line ends; whatever a wrapper or the
// constructor does not set afterwards keeps Sprite's own default.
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

// The end points carry the geometry, so the box stays 0 by 0. Lines start hidden and show only
// once some rule sets Visible.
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

template <std::size_t N>
void fillPool(Pool<N>& pool, const Sprite& proto) {
    for (int i = 0; i < Pool<N>::size(); ++i) {
        pool.items[static_cast<std::size_t>(i)] = proto;
        // Must follow the copy, which overwrites the slot's index with the prototype's.
        pool.items[static_cast<std::size_t>(i)].index = i;
    }
}

// Rock sizes of the ten asteroid pictures (twips), one per index.
constexpr float rockSize[10][2] = {{1530, 1215}, {1320, 975},  {1500, 900}, {1140, 1080}, {1260, 1215},
                                   {1020, 840},  {1425, 1110}, {1200, 930}, {1380, 1170}, {1080, 1005}};

}  // namespace

// Slots 0 and 2 to 8 fall through to the plain fighter. The last test has no upper bound, so slot
// 12 and slot 19 share one picture.
const char* fighterImageFor(int slot) {
    if (slot == 1) return "squadron";
    if (slot == 9) return "bentwing";
    if (slot == 10) return "battlestation";
    if (slot == 11) return "spacestation";
    if (slot >= 12) return "fighter_close";
    return "fighter";
}

Form1::Form1() {
    Picture1 = make("Picture1", SpriteKind::Picture, 23595, 3495, true, "cockpit_upper");
    Picture2 = make("Picture2", SpriteKind::Picture, 23505, 5205, true, "cockpit_lower");
    for (int i = 0; i < 10; ++i) {
        // Index 3, for example, gives the key rock3 and the size 1140 by 1080.
        Sprite s = make("Picture3", SpriteKind::Picture, rockSize[i][0], rockSize[i][1], true,
                        ("rock" + std::to_string(i)).c_str());
        s.index = i;
        Picture3.items[static_cast<std::size_t>(i)] = s;
    }
    Picture4 = make("Picture4", SpriteKind::Picture, 15, 1935, true, "crosshair_v");
    Picture5 = make("Picture5", SpriteKind::Picture, 2055, 15, true, "crosshair_h");
    for (int i = 0; i < 20; ++i) {
        // These sizes apply to slots 0 and 2 to 8. The branches below split the slots just as
        // fighterImageFor does, so a slot that changes its picture there needs its size changed
        // here.
        float w = 3375, h = 3360;
        if (i == 1) w = 4500, h = 4380;
        else if (i == 9) w = 5895, h = 4320;
        else if (i == 10) w = 4410, h = 4020;
        else if (i == 11) w = 8250, h = 6555;
        else if (i >= 12) w = 5025, h = 5115;
        Sprite s = make("Picture6", SpriteKind::Picture, w, h, true, fighterImageFor(i));
        s.index = i;
        Picture6.items[static_cast<std::size_t>(i)] = s;
    }
    Picture7 = make("Picture7", SpriteKind::Picture, 780, 750, false, "fire_flash");
    Picture8 = make("Picture8", SpriteKind::Picture, 2790, 2775, false, "explosion_small");
    Picture9 = make("Picture9", SpriteKind::Picture, 7545, 7050, false, "explosion_large");
    Picture10 = make("Picture10", SpriteKind::Picture, 375, 3915, false, "phaser_beam");
    Picture11 = make("Picture11", SpriteKind::Picture, 6810, 6855, false, "earth");
    Picture12 = make("Picture12", SpriteKind::Picture, 6300, 3810, false, "tanker");
    Picture13 = make("Picture13", SpriteKind::Picture, 735, 375, false, "black_panel");
    Picture14 = make("Picture14", SpriteKind::Picture, 2100, 3255, false, "droid");
    Picture16 = make("Picture16", SpriteKind::Picture, 855, 615, true, "warning_lamp");

    Image1 = make("Image1", SpriteKind::Image, 2175, 2145, false, "sight");
    Image2 = make("Image2", SpriteKind::Image, 3585, 4335, true, "wall_a");
    Image3 = make("Image3", SpriteKind::Image, 3495, 4275, true, "wall_b");
    Image4 = make("Image4", SpriteKind::Image, 3315, 5235, true, "wall_c");
    fillPool(Image5, make("Image5", SpriteKind::Image, 2955, 5415, true, "wall_d"));
    Image7 = make("Image7", SpriteKind::Image, 750, 720, false, "pink_blot");

    // The size overrides have to come after the fill, which would wipe them out. Slots 2 to 9 keep
    // 135 by 375.
    fillPool(Shape1, shape("Shape1", ShapeForm::Ellipse, 135, 375, false));
    Shape1(0).Width = 135, Shape1(0).Height = 255;
    Shape1(1).Width = 735, Shape1(1).Height = 855;
    for (int i = 10; i <= 20; ++i) Shape1(i).Width = 135, Shape1(i).Height = 255;
    for (auto& s : Shape1) s.border = Rgb{200, 200, 200};

    Sprite star = shape("Shape2", ShapeForm::Ellipse, 50, 50, true);
    star.filled = true;
    star.fill = Rgb{255, 255, 255};
    fillPool(Shape2, star);

    Sprite torpedo = shape("Shape3", ShapeForm::Ellipse, 735, 615, false);
    torpedo.filled = true;
    torpedo.fill = Rgb{255, 128, 0};
    torpedo.border = Rgb{255, 128, 0};
    fillPool(Shape3, torpedo);

    fillPool(Shape4, shape("Shape4", ShapeForm::Ellipse, 375, 255, false));

    Shape5 = shape("Shape5", ShapeForm::Ellipse, 255, 255, true);
    Shape5.filled = true;
    Shape5.fill = Rgb{255, 0, 0};
    Shape5.border = Rgb{255, 0, 0};

    // Together the three lines draw an H: uprights at x 240 and 840 from y 1080 to 1800, and a bar
    // at y 1440, halfway down. Every slot starts with the same coordinates.
    fillPool(Line1, line("Line1", 240, 1080, 240, 1800, 4));
    fillPool(Line2, line("Line2", 840, 1080, 840, 1800, 4));
    fillPool(Line3, line("Line3", 240, 1440, 840, 1440, 4));
    // These start as points at the origin, so a rule has to set both ends before showing one.
    fillPool(Line4, line("Line4", 0, 0, 0, 0, 1));

    Label1 = label("Label1", "", 1575, 735, true);
    Label2 = label("Label2", "", 2895, 735, true);
    Label3 = label("Label3", "Game Over", 6495, 1695, false, 48);
    Label3.bold = true;
    Label4 = label("Label4", "   Mouse Pad", 400, 400, true, 8);
    Label4.fore = Rgb{0, 0, 0};
    Label4.back = Rgb{192, 192, 192};
    Label5 = label("Label5", "", 6495, 495, true);

    Command1 = make("Command1", SpriteKind::Button, 735, 495, true);
    Command1.caption = "Quit";
    Command1.fontPt = 8;

    // Comes last because the assignments above copy whole sprites, z included. Numbering starts at
    // 1 and leaves zCounter at the highest z in use, so the next bringToFront lands above
    // everything.
    for (Sprite* s : allSprites()) s->z = ++zCounter;
}

// The list is built anew on each call and points into this object, so it does not carry over to a
// copy of the window. A new sprite must be added here at its place in the stacking, or it gets no
// z and elementAt cannot find it.
std::vector<Sprite*> Form1::allSprites() {
    std::vector<Sprite*> v;
    auto add = [&v](Sprite& s) { v.push_back(&s); };
    // Takes auto because pools of different sizes are different types.
    auto addPool = [&v](auto& pool) {
        for (auto& s : pool) v.push_back(&s);
    };
    add(Picture1);
    add(Picture2);
    addPool(Picture3);
    add(Picture4);
    add(Picture5);
    addPool(Picture6);
    for (Sprite* s : {&Picture7, &Picture8, &Picture9, &Picture10, &Picture11, &Picture12, &Picture13, &Picture14,
                      &Picture16, &Image1, &Image2, &Image3, &Image4})
        add(*s);
    addPool(Image5);
    add(Image7);
    addPool(Shape1);
    addPool(Shape2);
    addPool(Shape3);
    addPool(Shape4);
    add(Shape5);
    addPool(Line1);
    addPool(Line2);
    addPool(Line3);
    addPool(Line4);
    for (Sprite* s : {&Label1, &Label2, &Label3, &Label4, &Label5, &Command1}) add(*s);
    return v;
}

// Toggling the menu item switches sprites at the next call, so a reference kept across the change
// would still point at the other one.
Sprite& fighterSlot(Form1& f, int i) { return f.menu.FakeTie.Checked ? f.Shape4(i) : f.Picture6(i); }
// Shape1 has 21 slots but Picture3 only 10, so an index must stay below asteroidCount to suit
// both.
Sprite& asteroidSlot(Form1& f, int i) { return f.menu.FakeA.Checked ? f.Shape1(i) : f.Picture3(i); }
// The named ranges share Line4 without overlapping, and each pool holds the slots the rules use.
static_assert(warpStreakCount <= droidLaserLine && droidLaserLine < firstFighterShot);
// 10 + 21 = 31, so the shots end exactly at the pool's last line.
static_assert(firstFighterShot + fighterShotCount == decltype(Form1::Line4)::size());
static_assert(fighterCount <= fighterShotCount);
static_assert(asteroidCount == decltype(Form1::Picture3)::size() && asteroidCount <= decltype(Form1::Shape1)::size());
static_assert(fighterCount == decltype(Form1::Picture6)::size() && fighterCount == decltype(Form1::Shape4)::size() &&
              fighterCount == decltype(Form1::Line1)::size());
static_assert(torpedoCount == decltype(Form1::Shape3)::size());
static_assert(driftingStarCount <= decltype(Form1::Shape2)::size());
// With today's values this reads 8 < 10 <= 11 < 20, which keeps deathStarSlot among the slots
// flown by the centre rule.
static_assert(lastLeftFighter < deathStarSlot && deathStarSlot <= lastCentreFighter && lastCentreFighter < fighterCount);

Sprite& warpStreak(Form1& f, int k) {
    // The pool is larger than the streak range, so its size alone would not stop k = 9 from
    // reaching the droid laser's line.
    if (k < 0 || k >= warpStreakCount) throw PoolIndexError("index outside the warp streaks");
    return f.Line4(k);
}
Sprite& droidLaser(Form1& f) { return f.Line4(droidLaserLine); }
Sprite& fighterShot(Form1& f, int i) {
    // Shot 0 is Line4(10) and shot 20 is Line4(30). Without this test, -1 would give Line4(9), the
    // droid laser.
    if (i < 0 || i >= fighterShotCount) throw PoolIndexError("index outside the fighter shots");
    return f.Line4(firstFighterShot + i);
}

}  // namespace sc
