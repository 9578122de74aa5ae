/*
 * Condenses the game's state into three lines of text that can be compared between moments or
 * runs. The main values stay readable, while one hash covers the sprites, hidden ones included, so
 * a change too small to list still shows.
 */
#include "game/StateDigest.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

#include "state/Game.h"

namespace sc {

namespace {

struct Hash {
    std::uint64_t h = 1469598103934665603ULL;
    void add(const void* p, std::size_t n) {
        const auto* b = static_cast<const unsigned char*>(p);
        // Each byte is mixed in by XOR and a multiplication that wraps at 64 bits, so the order of
        // the additions affects the result.
        for (std::size_t i = 0; i < n; ++i) h = (h ^ b[i]) * 1099511628211ULL;
    }
    void add(float v) {
        // Rounding to hundredths hides tiny float differences: 12.341 and 12.344 both become 1234.
        long long q = std::llround(static_cast<double>(v) * 100);
        add(&q, sizeof q);
    }
    void add(const std::string& s) { add(s.data(), s.size()); }
};

std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

}  // namespace

std::string stateDigest(Game& g, double seconds) {
    Cockpit& f = g.window;
    std::string out = "t=" + fmt("%.3f", seconds) + " score=\"" + f.scoreLabel.caption + "\" clock=\"" +
                      f.clockLabel.caption + "\" status=\"" + f.statusLabel.caption +
                      "\" shields=" + std::to_string(f.shields) + " gameOver=" + std::to_string(f.gameOver) +
                      " paused=" + std::to_string(g.globals.paused) + "\n";
    Hash hash;
    std::string visible;
    int count = 0;
    for (Sprite* s : f.allSprites()) {
        // Hashes the name's characters, not its pointer, which could differ between runs.
        hash.add(s->name, std::char_traits<char>::length(s->name));
        hash.add(&s->index, sizeof s->index);
        hash.add(&s->Visible, sizeof s->Visible);
        for (float v : {s->Left, s->Top, s->Width, s->Height, s->X1, s->Y1, s->X2, s->Y2}) hash.add(v);
        hash.add(s->caption);
        // Only visible pictures with an index of 0 or more are listed; the count below takes in
        // every visible sprite, so it can exceed the list.
        if (s->Visible && s->kind == SpriteKind::Picture && s->index >= 0) {
            visible += " " + std::string(s->name) + "(" + std::to_string(s->index) + ")@" + fmt("%.0f", s->Left) + "," +
                       fmt("%.0f", s->Top);
        }
        count += s->Visible;
    }
    out += "visible=" + std::to_string(count) + visible + "\n";
    out += "spoken=\"" + g.speechWindow.pendingPhrase + "\" hash=" + std::to_string(hash.h) + "\n";
    return out;
}

}  // namespace sc
