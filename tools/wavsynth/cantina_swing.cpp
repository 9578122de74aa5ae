#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "arrangement.h"
#include "instruments.h"
#include "mastering.h"
#include "oscillators.h"
#include "score.h"
#include "sounds.h"

namespace wavsynth {

namespace {
// 168 beats a minute is 15750 samples a beat: the 34 bars close on a whole sample.
constexpr double kBpm = 168.0;
constexpr int kBars = 34;
constexpr double kSwing = 0.63;  // lighter than triplet swing at this tempo

// AABA and a two-bar tag. The first A is played light, the second full; the bridge
// builds and ends in a two-bar break where only the reed plays; the last A is the shout
// chorus, and the tag settles back to the opening's level so the loop closes quietly.
constexpr const char* kChanges =
    "F6 | D7 | Gm7 | C7 | F6 F7 | Bb6 Bbm6 | F6 D7 | Gm7 C7 | "
    "F6 | D7 | Gm7 | C7 | F6 F7 | Bb6 Bbm6 | F6 D7 | F6 E7 | "
    "A7 | A7 | D7 | D7 | G7 | G7 | Gm7 | C7 | "
    "F6 | D7 | Gm7 | C7 | F6 F7 | Bb6 Bbm6 | F6 D7 | Gm7 C7 | "
    "Am7 D7 | Gm7 C7 |";
constexpr double kFullBeat = 32.0, kBreakBeat = 88.0, kShoutBeat = 96.0, kTagBeat = 128.0;

bool inBreak(double beat) { return beat >= kBreakBeat && beat < kShoutBeat; }

// The rhythm section's level through the form.
float bandLevel(double beat) {
    if (beat < kFullBeat) return 0.6f;
    if (beat < kBreakBeat) return 0.85f + 0.15f * static_cast<float>((beat - kFullBeat) / (kBreakBeat - kFullBeat));
    if (beat < kShoutBeat) return 1.0f;
    if (beat < kTagBeat) return 1.2f;
    return 0.65f;
}

constexpr const char* kTune = R"(
    A4:.5 G#4:.5 A4:.5 C5:.5 D5:1 C5:1 | r:.5 A4:.5 F#4:.5 A4:.5 C5:1.5 r:.5 |
    Bb4:.5 A4:.5 Bb4:.5 D5:.5 F5:1 D5:1 | C5:.5 Bb4:.5 G4:.5 E4:.5 G4:1 r:1 |
    A4:.5 G#4:.5 A4:.5 C5:.5 F5:1 Eb5:1 | D5:1.5 C#5:.5 D5:1 Db5:1 |
    C5:.5 A4:.5 F4:.5 A4:.5 C5:.5 D5:.5 Eb5:.5 D5:.5 | F5:1 D5:.5 Bb4:.5 E5:1 r:1 |

    A4:.5 G#4:.5 A4:.5 C5:.5 D5:1 C5:1 | r:.5 A4:.5 F#4:.5 A4:.5 C5:1.5 r:.5 |
    Bb4:.5 A4:.5 Bb4:.5 D5:.5 F5:1 D5:1 | C5:.5 D5:.5 E5:.5 G5:.5 Bb5:1 r:1 |
    A5:1.5 G#5:.5 A5:.5 F5:.5 Eb5:1 | D5:1.5 C#5:.5 D5:1 Db5:1 |
    C5:.5 A4:.5 F4:.5 A4:.5 C5:.5 D5:.5 F#5:.5 A5:.5 | G5:.5 E5:.5 F5:1 r:1 G#4:1 |

    E5:1.5 C#5:.5 E5:1 G5:1 | F5:.5 E5:.5 C#5:.5 A4:.5 E5:2 |
    D5:1.5 F#5:.5 A5:1 F#5:1 | G5:.5 F#5:.5 D5:.5 C5:.5 A4:2 |
    B4:1.5 D5:.5 F5:1 D5:1 | E5:.5 D5:.5 B4:.5 G4:.5 F5:2 |
    r:.5 D5:.5 F5:.5 A5:.5 G5:.5 F5:.5 D5:.5 Bb4:.5 | C5:.5 E5:.5 G5:.5 Bb5:.5 A5:.5 G5:.5 E5:.5 C5:.5 |

    A4:.5 G#4:.5 A4:.5 C5:.5 D5:1 C5:1 | r:.5 A4:.5 F#4:.5 A4:.5 C5:1.5 r:.5 |
    Bb4:.5 A4:.5 Bb4:.5 D5:.5 F5:1 D5:1 | C5:.5 Bb4:.5 G4:.5 E4:.5 G4:1 r:1 |
    A4:.5 C5:.5 F5:.5 A5:.5 G5:1 Eb5:1 | D5:1.5 C#5:.5 D5:1 Db5:1 |
    C5:.5 A4:.5 F4:.5 A4:.5 C5:.5 D5:.5 Eb5:.5 D5:.5 | F5:1 D5:.5 Bb4:.5 E5:.5 C5:.5 Bb4:.5 G4:.5 |

    A4:1 r:.5 C5:.5 B4:1 r:1 | Bb4:.5 A4:.5 G4:.5 E4:.5 F4:.5 G4:.5 G#4:1 |
)";

// A muted horn holds the guide tones through the bridge, up to the break.
constexpr const char* kBridgeHorn = "C#4:4 | C#4:4 | C4:4 | C4:4 | B3:4 | B3:4 | Bb3:4 | Bb3:4 |";
constexpr double kBridgeStart = 64.0;

int nearestOf(int pitchClass, int reference, int lo, int hi) {
    int best = -1;
    for (int p = lo; p <= hi; ++p) {
        if ((p % 12 + 12) % 12 != pitchClass) continue;
        if (best < 0 || std::abs(p - reference) < std::abs(best - reference)) best = p;
    }
    return best;
}

// Quarter notes: the root on the chord's first beat, chord tones stepping on, and a
// half-step (or the fifth) leaning into the next root on the last beat.
std::vector<Note> walkingBass(const std::vector<Chord>& changes, Rng& rng) {
    constexpr int kLow = 29, kHigh = 50;  // F1 to D3
    std::vector<Note> line;
    int previous = 41;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const Chord& c = changes[i];
        const Chord& next = changes[(i + 1) % changes.size()];
        const int beats = static_cast<int>(std::lround(c.length));
        for (int b = 0; b < beats; ++b) {
            int pitch;
            if (b == 0) {
                pitch = nearestOf(c.root, previous, kLow, kHigh);
            } else if (b == beats - 1) {
                const int target = nearestOf(next.root, previous, kLow + 1, kHigh - 1);
                if (rng.chance(0.7)) {
                    pitch = target + (previous > target ? 1 : -1);
                } else {
                    pitch = nearestOf((next.root + 7) % 12, previous, kLow, kHigh);
                }
            } else {
                const int interval = c.intervals[static_cast<std::size_t>(1 + rng.below(static_cast<int>(c.intervals.size()) - 1))];
                pitch = nearestOf((c.root + interval) % 12, previous, kLow, kHigh);
                if (pitch == previous) pitch = nearestOf((c.root + 7) % 12, previous + 3, kLow, kHigh);
            }
            const auto velocity = static_cast<float>(0.82 + rng.uniform(-0.06, 0.06) + (b % 2 == 1 ? 0.05 : 0.0));
            line.push_back({c.beat + b, 1.0, pitch, velocity});
            previous = pitch;
        }
    }
    return line;
}

// Rootless voicings in the middle of the keyboard: the bass already has the root.
std::vector<int> voicing(const Chord& c) {
    auto has = [&](int interval) {
        for (int i : c.intervals)
            if (i == interval) return true;
        return false;
    };
    std::vector<int> upper;
    if (has(13))
        upper = {4, 10, 13, 21};
    else if (c.dominant())
        upper = {4, 10, 14, 21};
    else if (has(3) && has(10))
        upper = {3, 7, 10, 14};
    else if (has(3) && has(9))
        upper = {3, 7, 9, 14};
    else if (has(11))
        upper = {4, 7, 11, 14};
    else
        upper = {4, 7, 9, 14};
    const int lowest = nearestOf((c.root + upper[0]) % 12, 57, 52, 63);
    std::vector<int> notes;
    for (int u : upper) notes.push_back(lowest - upper[0] + u);
    return notes;
}

struct Stab {
    double offset, length;
};
using CompFigure = std::vector<Stab>;

const std::array<CompFigure, 4>& wholeBarFigures() {
    static const std::array<CompFigure, 4> figures = {{
        {{0.0, 0.6}, {1.5, 0.45}},
        {{1.0, 0.4}, {2.5, 1.0}},
        {{0.0, 1.3}, {2.5, 0.4}},
        {{1.5, 0.45}, {3.0, 0.8}},
    }};
    return figures;
}

const std::array<CompFigure, 3>& halfBarFigures() {
    static const std::array<CompFigure, 3> figures = {{{{0.0, 0.6}}, {{0.5, 0.45}}, {{0.0, 0.4}, {1.5, 0.3}}}};
    return figures;
}

Voice voiceFor(const Arrangement& a, double beat, double length, int midi, float velocity, double legato) {
    return {midiToHz(midi), a.secondsOf(beat, length) * legato, velocity};
}

bool offbeat(double beat) { return std::fabs(beat - std::floor(beat) - 0.5) < 1e-6; }
}  // namespace

Clip makeCantinaSwing() {
    Arrangement a(kBpm, kBars);
    a.setSwing(kSwing);
    Rng rng(0xCA27);
    const auto changes = parseChords(kChanges);

    // Reed: swung eighths lean on the beat, the off-beat is lighter and clipped; long
    // notes are scooped into.
    for (const Note& n : parseNotes(kTune)) {
        const bool light = offbeat(n.beat) && n.length <= 0.5;
        // The break is a quiet aside: the reed drops back with the band gone.
        const float section = n.beat < kFullBeat || n.beat >= kTagBeat ? 0.85f
                              : inBreak(n.beat)                       ? 0.5f
                              : n.beat >= kShoutBeat                  ? 1.1f
                                                                      : 1.0f;
        const float velocity = n.velocity * (light ? 0.82f : 1.0f) + static_cast<float>(rng.uniform(-0.04, 0.04));
        const double bend = n.length >= 1.0 ? rng.uniform(25.0, 45.0) : 0.0;
        const Voice v = voiceFor(a, n.beat, n.length, n.midi, velocity, light ? 0.75 : 0.92);
        a.place(clarinet(v, bend, rng), n.beat, 0.30f * section, 0.1f, 0.28f, rng.uniform(-0.004, 0.004));
    }

    BrassTone muted;
    muted.brightness = 0.3;
    muted.unison = 1;
    muted.attack = 0.09;
    muted.release = 0.25;
    muted.vibratoCents = 6.0;
    for (const Note& n : parseNotes(kBridgeHorn, kBridgeStart)) {
        if (inBreak(n.beat)) continue;
        const Voice v = voiceFor(a, n.beat, n.length, n.midi, 0.55f, 0.96);
        a.place(brass(v, muted, rng), n.beat, 0.16f, -0.45f, 0.35f);
    }

    // In the shout chorus the horn opens up and doubles the tune an octave down.
    for (const Note& n : parseNotes(kTune)) {
        if (n.beat < kShoutBeat || n.beat >= kTagBeat) continue;
        const Voice v = voiceFor(a, n.beat, n.length, n.midi - 12, 0.7f, 0.9);
        a.place(brass(v, muted, rng), n.beat, 0.14f, -0.45f, 0.35f);
    }

    // The band stops for the break but for the hit on its first beat.
    auto tacet = [](double beat) { return inBreak(beat) && beat > kBreakBeat; };
    for (const Note& n : walkingBass(changes, rng)) {
        if (tacet(n.beat)) continue;
        const Voice v = voiceFor(a, n.beat, n.length, n.midi, n.velocity * bandLevel(n.beat), 0.9);
        a.place(uprightBass(v, rng), n.beat, 0.62f, 0.0f, 0.06f, rng.uniform(-0.003, 0.003));
    }

    for (const Chord& c : changes) {
        const bool wholeBar = c.length > 3.0;
        const CompFigure& figure = wholeBar ? wholeBarFigures()[static_cast<std::size_t>(rng.below(4))]
                                            : halfBarFigures()[static_cast<std::size_t>(rng.below(3))];
        for (const Stab& s : figure) {
            const double beat = inBreak(c.beat) ? c.beat : c.beat + s.offset;
            if (tacet(beat) || (inBreak(beat) && s.offset > 0.0)) continue;
            const float velocity =
                bandLevel(beat) * static_cast<float>((offbeat(beat) ? 0.62 : 0.5) + rng.uniform(-0.05, 0.05));
            for (int midi : voicing(c)) {
                const Voice v = voiceFor(a, beat, s.length, midi, velocity, 1.0);
                a.place(piano(v, rng), beat, 0.16f, -0.3f, 0.22f, rng.uniform(0.0, 0.006));
            }
        }
    }

    // Brushes circle on every two beats and tap on 2 and 4; the ride joins after the
    // first chorus and sits out the tag; the foot keeps time but for the break.
    const double barBeats = 4.0;
    // A few ride strokes, struck once and reused: the stroke only scales with velocity,
    // and four spots on the cymbal are enough to keep it from ringing one fixed pitch.
    std::vector<Mono> rideStrokes;
    for (int k = 0; k < 4; ++k) rideStrokes.push_back(rideCymbal(1.0f, rng));
    for (int bar = 0; bar < kBars; ++bar) {
        const double top = bar * barBeats;
        const float level = bandLevel(top);
        if (inBreak(top)) {
            if (top == kBreakBeat) {
                a.place(brushTap(0.8f, rng), top, 0.42f, 0.2f, 0.2f);
                a.place(kickFeather(0.6f, rng), top, 0.4f, 0.0f, 0.0f);
            }
        } else {
            for (double half : {0.0, 2.0}) {
                a.place(brushSweep(a.secondsOf(top + half, 2.0) * 1.05, 0.22f, rng), top + half, 0.6f * level, -0.15f, 0.2f);
            }
            for (double back : {1.0, 3.0}) {
                a.place(brushTap(0.55f + static_cast<float>(rng.uniform(-0.05, 0.05)), rng), top + back, 0.42f * level, 0.2f, 0.2f);
                a.place(hiHatFoot(0.5f, rng), top + back, 0.14f * level, 0.35f, 0.1f);
            }
            for (int beat = 0; beat < 4; ++beat) a.place(kickFeather(0.3f, rng), top + beat, 0.4f * level, 0.0f, 0.0f);
        }
        if (top >= kFullBeat && top < kTagBeat && !inBreak(top)) {
            static constexpr std::array<std::pair<double, float>, 6> kRide = {
                {{0.0, 0.55f}, {1.0, 0.75f}, {1.5, 0.4f}, {2.0, 0.55f}, {3.0, 0.75f}, {3.5, 0.4f}}};
            for (const auto& [offset, velocity] : kRide) {
                const Mono& stroke = rideStrokes[static_cast<std::size_t>(rng.below(4))];
                a.place(stroke, top + offset, 0.42f * velocity * level, 0.45f, 0.2f);
            }
        }
        // Every eighth bar a little pickup on the snare turns the phrase; the last one
        // kicks the shout chorus off at the end of the break.
        if (bar % 8 == 7) {
            for (int k = 0; k < 3; ++k) {
                a.place(brushTap(0.4f + 0.15f * k, rng), top + 2.5 + 0.5 * k, 0.42f, 0.2f, 0.2f);
            }
        }
    }

    ReverbSettings club;
    club.roomSize = 0.72;
    club.damping = 0.45;
    club.preDelay = 0.012;
    Clip out = a.mixdown(club, 0.55f);
    masterLoop(out, -11.0, -1.0);
    return out;
}

}  // namespace wavsynth
