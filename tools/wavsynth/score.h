#pragma once
#include <string_view>
#include <vector>

namespace wavsynth {

struct Note {
    double beat;    // onset
    double length;  // in beats, as written
    int midi;
    float velocity;  // 0..1
};

// Parts are written as text, one token per note, bars split by '|' (checked to fall on
// bar lines):
//   "Bb4:1.5"   pitch and length in beats ("1/3" works too)
//   "D5+F5:.5"  several pitches at once
//   "r:1"       rest
//   suffix '!'  accent, suffix '*' short (staccato)
std::vector<Note> parseNotes(std::string_view text, double startBeat = 0.0, int beatsPerBar = 4);

// "Bb4" -> 70, "C#5" -> 73
int parsePitch(std::string_view name);

struct Chord {
    double beat;
    double length;
    int root;  // pitch class 0..11, C = 0
    std::vector<int> intervals;  // semitones above the root, root first
    bool dominant() const;
};

// "F6 | D7 | Gm7 C7 |": chords in a bar share it equally.
// Qualities: maj, m, 6, m6, 7, m7, maj7, 9, 7b9, dim7, sus.
std::vector<Chord> parseChords(std::string_view text, int beatsPerBar = 4);

struct Hit {
    double beat;
    float velocity;
};

// Drum rhythm, one character per `step` beats: 'X' accent, 'x' normal, 'o' soft,
// '.' rest; '|' and spaces are ignored.
std::vector<Hit> parseHits(std::string_view pattern, double startBeat, double step);

}  // namespace wavsynth
