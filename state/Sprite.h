#pragma once
// A sprite is a game object: visible means alive, its rectangle is its place (twips).
#include <array>
#include <cstdint>
#include <stdexcept>
#include <string>

namespace sc {

enum class SpriteKind : std::uint8_t { Picture, Image, Shape, Line, Label, Button };
enum class ShapeForm : std::uint8_t { Rectangle, Ellipse };

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

struct Sprite {
    const char* name = "";
    int index = -1;  // position in its pool, -1 for a single sprite
    SpriteKind kind = SpriteKind::Shape;

    float Left = 0, Top = 0, Width = 0, Height = 0;
    float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;  // lines only
    float lineWidth = 1;                   // pixels, as the window system draws lines
    bool Visible = false;
    int z = 0;  // order within its draw group; larger is in front

    // Pictures and images: the asset drawn stretched to the rectangle.
    std::string image;

    // Shapes.
    ShapeForm form = ShapeForm::Rectangle;
    Rgb border{255, 255, 255};
    Rgb fill{0, 0, 0};
    bool filled = false;
    bool bordered = true;

    // Labels and the button.
    std::string caption;
    float fontPt = 18;
    bool bold = false;
    Rgb fore{255, 255, 255};
    Rgb back{0, 0, 0};
    bool opaqueBack = true;

    // Pictures and the button cover shapes, lines, images and labels whatever their z.
    bool drawnInUpperGroup() const { return kind == SpriteKind::Picture || kind == SpriteKind::Button; }
    bool contains(float x, float y) const { return x >= Left && x < Left + Width && y >= Top && y < Top + Height; }
};

// An index outside a pool is an error; the tick skips the statement that made it.
struct PoolIndexError : std::out_of_range {
    using std::out_of_range::out_of_range;
};

template <std::size_t N>
struct Pool {
    std::array<Sprite, N> items{};

    Sprite& operator()(int i) {
        if (i < 0 || i >= static_cast<int>(N)) throw PoolIndexError(std::string("index outside pool ") + items[0].name);
        return items[static_cast<std::size_t>(i)];
    }
    const Sprite& operator()(int i) const { return const_cast<Pool*>(this)->operator()(i); }
    static constexpr int size() { return static_cast<int>(N); }
    auto begin() { return items.begin(); }
    auto end() { return items.end(); }
    auto begin() const { return items.begin(); }
    auto end() const { return items.end(); }
};

}  // namespace sc
