/*
 * Renders a looping orchestral piece from scores written as text. Each part is parsed into notes
 * or hits, every note is synthesised into its own mono buffer, and the arrangement places that
 * buffer at its beat with a level and a pan. The mix is then brought to its final loudness as a
 * loop. One random generator runs through all the parts in turn, so adding, removing or reordering
 * notes can change the fine detail of everything rendered after them.
 */
#include <array>
#include <cmath>
#include <vector>

#include "arrangement.h"
#include "instruments.h"
#include "mastering.h"
#include "oscillators.h"
#include "score.h"
#include "sounds.h"

namespace wavsynth {

namespace {
// 112 beats a minute is 23625 samples a beat, so the loop closes on a whole sample.
constexpr double kBpm = 112.0;
// At four beats a bar this makes 80 beats, about 42.9 seconds, and the written parts have to add
// up to the same length.
constexpr int kBars = 20;

// Form: a two-bar call (I, then bVI-bVII back home), an eight-bar tune, an eight-bar
// answer in the relative minor that drives harder, and a two-bar turnaround whose
// bVI-bVII lands on the call again when the loop restarts.
constexpr const char* kTrumpets = R"(
    Bb4+D5+F5:.75! Bb4+D5+F5:.25 Bb4+D5+F5:1 C5+F5+A5:1 D5+F5+Bb5:1 | Db5+Gb5+Bb5:2! Eb5+Ab5+C6:2! |
    D5:.75! Bb4:.25 F5:2 Eb5:.5 D5:.5 | C5:1.5 A4:.5 F4:2 | G4:.75 A4:.25 Bb4:1 D5:1 G5:1 |
    G5:2 F5:.5 Eb5:.5 D5:.5 Eb5:.5 | F5:.75! D5:.25 Bb4:2 C5:.5 D5:.5 | Eb5:.75 C5:.25 G5:2 F5:.5 Eb5:.5 |
    D5:1 Eb5:1 F5:1 A5:1 | Bb5:3! r:1 |
    D5:1.5! G5:.5 Bb5:1 A5:.5 G5:.5 | G5:3 F5:.5 Eb5:.5 | Eb5:.75! C5:.25 Ab4:1 C5:1 Eb5:1 | F5:3 r:.5 C5:.5 |
    D5:1.5! G5:.5 Bb5:1 A5:.5 G5:.5 | G5:1.5 F5:.5 Eb5:1 Bb4:1 | C5:1 Eb5:1 D5:1 F#5:1 | G5:2! A5:2! |
    C5:.75! F5:.25 A5:1 G5:.75 F5:.25 C5:1 | Db5:1! Bb4:1 C5:1! Eb5:1 |
)";

// The call is in bare fifths with no third; from bar 3 the horns play full three-note chords.
constexpr const char* kHorns = R"(
    Bb3+F4:4 | Gb3+Db4:2 Ab3+Eb4:2 |
    Bb3+D4+F4:4 | A3+C4+F4:4 | G3+Bb3+D4:4 | G3+Bb3+Eb4:4 |
    Bb3+D4+F4:4 | G3+C4+Eb4:4 | G3+Bb3+Eb4:2 A3+C4+F4:2 | Bb3+D4+F4:4 |
    G3+Bb3+D4:4 | G3+Bb3+Eb4:4 | Ab3+C4+Eb4:4 | A3+C4+F4:4 |
    G3+Bb3+D4:4 | G3+Bb3+Eb4:4 | G3+C4+Eb4:2 F#3+A3+D4:2 | G3+Bb3+Eb4:2 A3+C4+F4:2 |
    A3+C4+F4:4 | Gb3+Bb3+Db4:2 Ab3+C4+Eb4:2 |
)";

// Sustained upper strings; in the answer they hand over to the running figure below.
constexpr const char* kViolins = R"(
    Bb4+D5+F5:4 | Bb4+Db5+Gb5:2 C5+Eb5+Ab5:2 |
    F4+Bb4+D5:4 | F4+A4+C5:4 | D4+G4+Bb4:4 | Eb4+G4+Bb4:4 |
    F4+Bb4+D5:4 | Eb4+G4+C5:4 | Eb4+G4+Bb4:2 F4+A4+C5:2 | F4+Bb4+D5:4 |
    D5+G5:4 | Eb5+G5:4 | Eb5+Ab5:4 | F5+A5:4 | D5+G5:4 | Eb5+G5:4 | Eb5+G5:2 D5+F#5:2 | Eb5+G5:2 F5+A5:2 |
    F4+A4+C5:4 | Gb4+Bb4+Db5:2 Ab4+C5+Eb5:2 |
)";

// Octaves throughout. The 32-beat rest covers the eight bars of the answer, where the repeated
// cello notes take over the bass line.
constexpr const char* kLowStrings = R"(
    Bb1+Bb2:4 | Gb1+Gb2:2 Ab1+Ab2:2 |
    Bb1+Bb2:4 | A1+A2:4 | G1+G2:4 | Eb1+Eb2:4 | D2+D3:4 | C2+C3:4 | Eb2+Eb3:2 F2+F3:2 | Bb1+Bb2:4 |
    r:32 |
    F1+F2:4 | Gb1+Gb2:2 Ab1+Ab2:2 |
)";

// The answer's engine: cellos chug on the root, violas run through the chord.
struct DriveBar {
    // Repeated on all eight half-beats of the bar.
    const char* root;
    // Listed from low to high, because the running figure picks notes by index.
    std::array<const char*, 3> triad;
};
constexpr std::array<DriveBar, 8> kDrive = {{
    {"G2", {"G4", "Bb4", "D5"}}, {"Eb2", {"G4", "Bb4", "Eb5"}}, {"Ab2", {"Ab4", "C5", "Eb5"}},
    {"F2", {"A4", "C5", "F5"}},  {"G2", {"G4", "Bb4", "D5"}},   {"Eb2", {"G4", "Bb4", "Eb5"}},
    {"C2", {"G4", "C5", "Eb5"}}, {"Eb2", {"G4", "Bb4", "Eb5"}},
}};
// Ten bars of four beats come before it, and eight bars of drive end at beat 72, where the low
// strings come back in.
constexpr double kDriveStart = 40.0;  // bar 11

constexpr const char* kTimpani = R"(
    Bb2:.75! Bb2:.25 Bb2:1 F2:1 Bb2:1! | Gb2:.75! Gb2:.25 Gb2:1 Ab2:.75! Ab2:.25 Ab2:1 |
    Bb2:4 | F2:4 | G2:4 | Eb2:4 | Bb2:4 | C3:4 | Eb2:2 F2:1 F2:.5 F2:.5 | Bb2:4 |
    G2:2 G2:1.5 G2:.5 | Eb2:2 Eb2:2 | Ab2:2 Ab2:1.5 Ab2:.5 | F2:2 C3:2 |
    G2:2 G2:1.5 G2:.5 | Eb2:2 Eb2:2 | C3:2 D3:2 | Eb2:2 F2:1 F2:.5 F2:.5 |
    r:4 | Gb2:.75! Gb2:.25 Gb2:1 Ab2:.75! Ab2:.25 Ab2:1 |
)";
// The written timpani and snare parts are silent for the four beats from here, so the rolls are
// not doubled.
constexpr double kRollStart = 72.0;  // bar 19: timpani and snare roll into the turnaround

// Field drum, sixteenths.
constexpr const char* kSnare =
    "X..xX...X...X... | X..xx.x.X..xx.xx |"
    "................ | ................ | ................ | ................ |"
    "................ | ................ | ................ | ........o.o.xxxx |"
    "X.oxX.o.X.oxX.ox | X.oxX.o.X.oxX.ox | X.oxX.o.X.oxX.ox | X.oxX.o.X.xxXxxx |"
    "X.oxX.o.X.oxX.ox | X.oxX.o.X.oxX.ox | X.oxX.o.X.oxX.ox | X.x.X.x.XxxxXXXX |"
    "................ | X..xx.x.X..xx.xx |";

struct Crash {
    double beat;
    float velocity;
    float pan;
};
// They mark the call, the start of the tune, the start of the answer and the answer's second half.
constexpr std::array<Crash, 4> kCrashes = {{{0.0, 1.0f, 0.3f}, {8.0, 0.55f, -0.3f}, {40.0, 0.9f, 0.3f}, {56.0, 0.6f, -0.3f}}};
constexpr std::array<double, 6> kBassDrum = {0.0, 4.0, 6.0, 8.0, 40.0, 76.0};

// A legato of 0.9 holds a note for nine tenths of its written length, which separates repeated
// pitches; 1.0 leaves no gap before the release.
Voice voiceFor(const Arrangement& a, const Note& n, double legato) {
    return {midiToHz(n.midi), a.secondsOf(n.beat, n.length) * legato, n.velocity};
}
}  // namespace

Clip makeHeroicTheme() {
    Arrangement a(kBpm, kBars);
    Rng rng(0x7E40);

    BrassTone trumpet;
    trumpet.brightness = 1.0;
    for (const Note& n : parseNotes(kTrumpets)) {
        a.place(brass(voiceFor(a, n, 0.9), trumpet, rng), n.beat, 0.36f, 0.1f, 0.25f);
    }

    BrassTone horn;
    horn.brightness = 0.35;
    horn.attack = 0.08;
    horn.release = 0.3;
    horn.vibratoCents = 4.0;
    for (const Note& n : parseNotes(kHorns)) {
        // The softer copy goes to the instrument only; the level in the mix is set separately by
        // the 0.12 below.
        Note soft = n;
        soft.velocity *= 0.7f;
        a.place(brass(voiceFor(a, soft, 0.95), horn, rng), n.beat, 0.12f, -0.35f, 0.4f);
    }

    StringTone violins;
    for (const Note& n : parseNotes(kViolins)) {
        // In the usual numbering 74 is D5, the lowest violin note of the answer, so the whole
        // section there gets quieter and moves further to the side while the running figure plays.
        const bool high = n.midi >= 74 && n.beat >= kDriveStart && n.beat < kRollStart;
        a.place(strings(voiceFor(a, n, 1.0), violins, rng), n.beat, high ? 0.08f : 0.10f, high ? -0.6f : -0.45f, 0.45f);
    }

    StringTone basses;
    basses.attack = 0.15;
    basses.cutoff = 2500.0;
    // The default of 110 Hz lies above the fundamentals down here; Eb1 is near 39 Hz.
    basses.lowCut = 30.0;
    for (const Note& n : parseNotes(kLowStrings)) {
        a.place(strings(voiceFor(a, n, 1.0), basses, rng), n.beat, 0.17f, 0.45f, 0.3f);
    }

    StringTone spiccato;
    // Half a beat lasts about 0.268 s, less than the default attack of 0.28 s, so the running
    // notes need a much faster start.
    spiccato.attack = 0.012;
    spiccato.release = 0.09;
    spiccato.unison = 4;
    spiccato.vibratoCents = 3.0;
    // Copied after the short envelope is set, so both parts share it and differ only in their
    // filtering.
    StringTone chug = spiccato;
    chug.cutoff = 2200.0;
    chug.lowCut = 40.0;
    // Up and back down twice a bar: the first bar plays G4 Bb4 D5 Bb4, then the same again.
    static constexpr std::array<int, 8> kArpeggio = {0, 1, 2, 1, 0, 1, 2, 1};
    for (std::size_t bar = 0; bar < kDrive.size(); ++bar) {
        const int root = parsePitch(kDrive[bar].root);
        for (int step = 0; step < 8; ++step) {
            // The third bar's sixth step, for example, falls on 40 + 8 + 2.5 = 50.5.
            const double beat = kDriveStart + 4.0 * static_cast<double>(bar) + 0.5 * step;
            // Stresses the first and third beats of the bar.
            const float accent = step % 4 == 0 ? 1.0f : 0.7f;
            const Voice low{midiToHz(root), a.secondsOf(beat, 0.5) * 0.55, accent};
            a.place(strings(low, chug, rng), beat, 0.2f, 0.45f, 0.25f);
            const int pitch = parsePitch(kDrive[bar].triad[static_cast<std::size_t>(kArpeggio[step])]);
            const Voice arp{midiToHz(pitch), a.secondsOf(beat, 0.5) * 0.6, accent};
            a.place(strings(arp, spiccato, rng), beat, 0.09f, 0.3f, 0.4f);
        }
    }

    for (const Note& n : parseNotes(kTimpani)) {
        a.place(timpani(midiToHz(n.midi), n.velocity, rng), n.beat, 0.55f, -0.15f, 0.3f);
    }
    // Roll: single strokes a sixth of a beat apart, swelling into the turnaround.
    for (int k = 0; k < 24; ++k) {
        // Stays below 1: the last stroke has x = 23/24, for a velocity near 0.89 before the random
        // spread, and lands at beat 75.83, just ahead of the written stroke on 76.
        const double x = k / 24.0;
        const auto velocity = static_cast<float>(0.25 + 0.7 * x * x + rng.uniform(-0.05, 0.05));
        a.place(timpani(midiToHz(parsePitch("F2")), velocity, rng, 1.2), kRollStart + k / 6.0, 0.5f, -0.15f, 0.3f);
    }

    // A step of a quarter beat makes sixteen characters fill one bar.
    for (const Hit& h : parseHits(kSnare, 0.0, 0.25)) {
        a.place(snareDrum(h.velocity, rng), h.beat, 0.17f, 0.15f, 0.25f);
    }
    for (int k = 0; k < 32; ++k) {
        // This swell is linear, from 0.2 to about 0.78, while the timpani's squared curve holds
        // back longer. Strokes come eight to the beat.
        const double x = k / 32.0;
        const auto velocity = static_cast<float>(0.2 + 0.6 * x + rng.uniform(-0.06, 0.06));
        a.place(snareDrum(velocity, rng), kRollStart + k / 8.0, 0.17f, 0.15f, 0.25f);
    }

    for (const Crash& c : kCrashes) a.place(crashCymbal(c.velocity, rng), c.beat, 0.22f, c.pan, 0.35f);
    // The swell ends exactly where the loop starts over, under the first crash.
    a.place(cymbalSwell(a.secondsOf(0.0, 4.0), rng), a.beats() - 4.0, 0.08f, -0.2f, 0.4f);
    for (double beat : kBassDrum) a.place(bassDrum(0.9f, rng), beat, 0.45f, 0.0f, 0.3f);

    ReverbSettings hall;
    hall.roomSize = 0.86;
    hall.damping = 0.3;
    hall.preDelay = 0.025;
    Clip out = a.mixdown(hall, 0.8f);
    // Runs on the full mix, since the loudness target of -11 dB RMS and the -1 dB ceiling apply to
    // the sum of the parts.
    masterLoop(out, -11.0, -1.0);
    return out;
}

}  // namespace wavsynth
