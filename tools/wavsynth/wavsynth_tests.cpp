/*
 * Checks the notation parsers, the WAV writer and the rendered sounds, mostly by measuring audio
 * instead of comparing it with stored recordings. Parser and writer tests use small inputs with
 * results worked out by hand. The sound tests render effects afresh but share the two slow tunes
 * through one cache, then look at level, flattened peaks, repeatability and how the end of a loop
 * meets its start. The limiter is tested apart from these, on a synthetic tone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "dynamics.h"
#include "level_report.h"
#include "mastering.h"
#include "score.h"
#include "sounds.h"
#include "wav_writer.h"

namespace wavsynth {
namespace {

// The octave digit belongs to the letter, before the accidental is applied, so Cb4 falls to 59 and
// B#3 rises to 60, the same key as C4.
TEST(Score, PitchNamesMapToMidiNumbers) {
    const std::vector<std::pair<const char*, int>> cases = {
        {"C4", 60}, {"A4", 69}, {"Bb4", 70}, {"C#5", 73}, {"Bb1", 34}, {"Cb4", 59}, {"B#3", 60}, {"F#3", 54},
    };
    for (const auto& [name, midi] : cases) EXPECT_EQ(parsePitch(name), midi) << name;
}

TEST(Score, NotesKeepTimeAcrossChordsRestsAndMarks) {
    // Starting at beat 8, the chord and the half-beat rest lead to 9, and A4 with the two-beat
    // rest leads to 12. The star shortens A4 to 0.45 but still uses its whole beat, and the
    // exclamation mark raises the velocity from 0.8 to 1.0.
    const auto notes = parseNotes("Bb3+D4:.5! r:1/2 A4:1* r:2 | C5:2 G4:2 |", 8.0);
    struct Want {
        double beat, length;
        int midi;
        float velocity;
    };
    const std::vector<Want> want = {
        {8.0, 0.5, 58, 1.0f}, {8.0, 0.5, 62, 1.0f}, {9.0, 0.45, 69, 0.8f}, {12.0, 2.0, 72, 0.8f}, {14.0, 2.0, 67, 0.8f},
    };
    ASSERT_EQ(notes.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_DOUBLE_EQ(notes[i].beat, want[i].beat) << i;
        EXPECT_DOUBLE_EQ(notes[i].length, want[i].length) << i;
        EXPECT_EQ(notes[i].midi, want[i].midi) << i;
        EXPECT_FLOAT_EQ(notes[i].velocity, want[i].velocity) << i;
    }
}

// A mistyped length must stop the build, not shift every later note off the beat.
TEST(Score, MistakesInTheNotationAreRejected) {
    // The first entry has valid notes but a bar of only 3 beats; the others break a pitch name or
    // a length.
    for (const char* bad : {"C4:3 | D4:1 |", "H4:1", "C4", "C4:0", "C4:1/0", "C4:x", "Cq4:1"}) {
        EXPECT_THROW(parseNotes(bad), std::runtime_error) << bad;
    }
    EXPECT_THROW(parseChords("F6 | Cx7 |"), std::runtime_error);
    EXPECT_THROW(parseHits("x.q", 0.0, 0.25), std::runtime_error);
}

TEST(Score, ChordsShareTheirBar) {
    // Two chords in a bar get two beats each, so C7 starts at 4 + 2 = 6. Roots count semitones
    // from C, which makes Bb 10.
    const auto chords = parseChords("F6 | Gm7 C7 | Bbm6 |");
    ASSERT_EQ(chords.size(), 4u);
    EXPECT_DOUBLE_EQ(chords[1].beat, 4.0);
    EXPECT_DOUBLE_EQ(chords[1].length, 2.0);
    EXPECT_DOUBLE_EQ(chords[2].beat, 6.0);
    EXPECT_EQ(chords[2].root, 0);
    EXPECT_TRUE(chords[2].dominant());
    EXPECT_FALSE(chords[1].dominant());
    EXPECT_EQ(chords[3].root, 10);
    EXPECT_EQ(chords[3].intervals, (std::vector<int>{0, 3, 7, 9}));

    // Each hit or dot takes one step of 0.25, while the bar line and the space take none: X falls
    // at 4.0, x at 4.5 and o at 4.75.
    const auto hits = parseHits("X.x| o", 4.0, 0.25);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_DOUBLE_EQ(hits[1].beat, 4.5);
    EXPECT_DOUBLE_EQ(hits[2].beat, 4.75);
    EXPECT_LT(hits[2].velocity, hits[1].velocity);
}

std::vector<unsigned char> readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The test decodes bytes by itself, so a mistake in the reader cannot hide a matching one in the
// writer.
std::uint32_t le(const std::vector<unsigned char>& b, std::size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
    return v;
}

TEST(WavWriter, WritesInterleavedSixteenBitPcmAndClampsOverloads) {
    const auto path = std::filesystem::temp_directory_path() / "wavsynth_writer_test.wav";
    const Clip clip{{0.5f, 1.5f, 0.0f}, {-1.0f, -2.0f, 0.25f}};
    std::string error;
    ASSERT_TRUE(writeWav(path.string(), clip, error)) << error;
    const auto b = readFile(path);
    // Removed before the first check on the contents, because a failing ASSERT returns at once and
    // would leave the file behind.
    std::filesystem::remove(path);

    // Three frames of two 2-byte samples make the 12 data bytes after the 44-byte header.
    ASSERT_EQ(b.size(), 44u + 12u);
    EXPECT_EQ(std::string(b.begin(), b.begin() + 4), "RIFF");
    EXPECT_EQ(le(b, 4, 4), 36u + 12u);
    EXPECT_EQ(std::string(b.begin() + 8, b.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(le(b, 20, 2), 1u);      // PCM
    EXPECT_EQ(le(b, 22, 2), 2u);      // channels
    EXPECT_EQ(le(b, 24, 4), 44100u);  // rate
    EXPECT_EQ(le(b, 28, 4), 44100u * 4u);
    EXPECT_EQ(le(b, 32, 2), 4u);
    EXPECT_EQ(le(b, 34, 2), 16u);
    EXPECT_EQ(std::string(b.begin() + 36, b.begin() + 40), "data");
    EXPECT_EQ(le(b, 40, 4), 12u);
    // Left and right alternate. 1.5 and -2.0 are clamped, and 0.25 x 32767 = 8191.75 rounds to
    // 8192.
    const std::vector<std::int16_t> want = {16384, -32767, 32767, -32767, 0, 8192};
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(static_cast<std::int16_t>(le(b, 44 + 2 * i, 2)), want[i]) << i;
    }
}

double meanOf(const Mono& m) {
    double sum = 0.0;
    for (float s : m) sum += s;
    return sum / static_cast<double>(m.size());
}

TEST(Sounds, EffectsAreRepeatableInRangeAndCentred) {
    for (auto make : {makeGunshot, makeExplosion, makeTorpedoLaunch, makeFighterLaser, makePhaserBeam, makeDroidChatter}) {
        // Two separate renders must agree sample for sample, which fails if a sound draws on the
        // clock or on random state carried over from an earlier call.
        const Clip a = make();
        const Clip b = make();
        EXPECT_EQ(a.left, b.left);
        EXPECT_EQ(a.right, b.right);
        EXPECT_GT(a.seconds(), 0.3);
        EXPECT_GT(measure(a).rmsDb, -40.0);
        // A mean away from zero is a constant offset, which wastes headroom and can click where
        // playback starts or stops.
        EXPECT_LT(std::fabs(meanOf(a.left)), 1e-3);
        if (a.stereo()) {
            EXPECT_LT(std::fabs(meanOf(a.right)), 1e-3);
        }
    }
}

// The tunes take seconds to render: each is made once for all the tests below.
const Clip& tune(Clip (*make)()) {
    // Both statics are filled on the first call, whichever tune is asked for. Any function other
    // than makeHeroicTheme selects the cantina.
    static const Clip theme = makeHeroicTheme();
    static const Clip cantina = makeCantinaSwing();
    return make == makeHeroicTheme ? theme : cantina;
}

// A run of samples sitting at the file's peak is a flattened top: clipping before the
// final gain.
std::size_t longestRunAtPeak(const Clip& clip) {
    const double peak = std::pow(10.0, measure(clip).peakDb / 20.0);
    std::size_t longest = 0;
    for (const Mono* ch : {&clip.left, &clip.right}) {
        std::size_t run = 0;
        for (float s : *ch) {
            // The small margin absorbs rounding in the trip through decibels. The run restarts for
            // each channel, and an empty right channel adds nothing.
            run = std::fabs(s) >= peak * 0.9999 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
    }
    return longest;
}

TEST(Mastering, EveryFilePeaksAtMinusOneWithoutClippingAndTheMusicIsLoud) {
    struct Case {
        const char* name;
        Clip (*make)();
        bool music;
    };
    const std::vector<Case> cases = {
        {"gunshot", makeGunshot, false},        {"explosion", makeExplosion, false},
        {"torpedo", makeTorpedoLaunch, false},  {"fighter laser", makeFighterLaser, false},
        {"phaser", makePhaserBeam, false},      {"droid", makeDroidChatter, false},
        {"theme", makeHeroicTheme, true},       {"cantina", makeCantinaSwing, true},
    };
    for (const Case& c : cases) {
        // An effect lives in this local so that the reference below stays valid through the
        // checks; for music it stays empty and the reference binds to the cached tune.
        const Clip made = c.music ? Clip{} : c.make();
        const Clip& clip = c.music ? tune(c.make) : made;
        const Meter m = measure(clip);
        EXPECT_LE(m.peakDb, -1.0 + 1e-3) << c.name;
        // Two equal neighbours are allowed, since a smooth crest can fall midway between two
        // samples.
        EXPECT_LE(longestRunAtPeak(clip), 2u) << c.name;
        // Music is held by its true peak, measured round the loop, so its sample peak may lie
        // below -1 dB. Effects must reach -1 dB on a sample, within 0.001 dB.
        if (c.music) {
            EXPECT_LE(truePeakDb(clip, Ends::Wrap), -1.0) << c.name;
            EXPECT_GE(m.rmsDb, -12.0) << c.name;
            EXPECT_LE(m.rmsDb, -10.0) << c.name;
        } else {
            EXPECT_GE(m.peakDb, -1.0 - 1e-3) << c.name;
        }
    }
}

// A burst far over the ceiling that straddles the loop's seam, in a quiet tone.
TEST(Mastering, TheLimiterHoldsTruePeaksAndLeavesQuietPassagesAlone) {
    const std::size_t n = kRate;
    Clip clip{Mono(n), Mono(n)};
    for (std::size_t i = 0; i < n; ++i) {
        // At 44100 frames the burst covers the first and last 2205, which is 50 ms on each side of
        // the seam.
        const bool burst = i < n / 20 || i >= n - n / 20;
        // A whole number of cycles fits in the second, so the tone itself runs on smoothly across
        // the seam.
        const auto s = static_cast<float>((burst ? 1.6 : 0.1) * std::sin(kTwoPi * 1000.0 * static_cast<double>(i) / kRate));
        clip.left[i] = s;
        // With opposite signs the channels cancel when added, so a limiter that measured their sum
        // would see silence.
        clip.right[i] = -s;
    }
    const Clip before = clip;
    LimiterSettings settings;
    settings.ceilingDb = -1.0;
    limit(clip, settings, Ends::Wrap);
    EXPECT_LE(truePeakDb(clip, Ends::Wrap), -1.0 + 0.05);
    EXPECT_FLOAT_EQ(clip.left[n / 2], before.left[n / 2]);
    EXPECT_FLOAT_EQ(clip.right[n / 2], before.right[n / 2]);
    // Both ends of the burst are held down alike: the gain carries over the seam.
    EXPECT_NEAR(clip.left[5] / before.left[5], clip.left[n - 5] / before.left[n - 5], 0.02);
    // Bringing 1.6 down to -1 dB, about 0.891, needs a gain near 0.56.
    EXPECT_LT(clip.left[5] / before.left[5], 0.6);
}

// Compares the energy of sample-to-sample steps with the energy of the samples. Volume cancels
// out, while doubling the frequency of a low tone adds about 6 dB. The loop starts at from + 1 so
// that the earlier sample also lies inside the window.
double brightnessDb(const Mono& m, std::size_t from, std::size_t count) {
    double level = 0.0, slope = 0.0;
    for (std::size_t i = from + 1; i < from + count; ++i) {
        level += static_cast<double>(m[i]) * m[i];
        slope += static_cast<double>(m[i] - m[i - 1]) * (m[i] - m[i - 1]);
    }
    return 10.0 * std::log10(slope / level);
}

// Played in a loop, the step from the last sample to the first must be no bigger than
// the ordinary steps inside the music, or the seam clicks; and the half second either
// side of the seam must match in level and in brightness, or the wrap is heard.
TEST(Sounds, TunesLoopWithoutAJumpAtTheSeam) {
    for (auto make : {makeHeroicTheme, makeCantinaSwing}) {
        const Clip& t = tune(make);
        ASSERT_TRUE(t.stereo());
        EXPECT_GE(t.seconds(), 30.0);
        EXPECT_LE(t.seconds(), 60.0);
        for (const Mono* ch : {&t.left, &t.right}) {
            std::vector<float> steps;
            for (std::size_t i = 1; i < ch->size(); ++i) steps.push_back(std::fabs((*ch)[i] - (*ch)[i - 1]));
            // Takes the 99th percentile, not the maximum, so that a few hard attacks cannot loosen
            // the limit. nth_element puts that one value in place without a full sort.
            std::nth_element(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(steps.size() * 99 / 100), steps.end());
            const float typical = steps[steps.size() * 99 / 100];
            EXPECT_LE(std::fabs(ch->front() - ch->back()), typical);
        }
        const std::size_t half = kRate / 2;
        const std::size_t tail = t.frames() - half;
        EXPECT_NEAR(blockRmsDb(t, tail, half, 1).at(0), blockRmsDb(t, 0, half, 1).at(0), 3.0);
        EXPECT_NEAR(brightnessDb(t.left, tail, half), brightnessDb(t.left, 0, half), 3.0);
    }
}

// A loop that holds one level all the way sounds like a sample, not a piece: the cantina
// has a break well below its choruses.
TEST(Sounds, TheCantinaRisesAndFallsAroundABreak) {
    const Clip& t = tune(makeCantinaSwing);
    // Integer division keeps whole seconds only; a shorter remainder at the end is not measured.
    std::vector<double> seconds = blockRmsDb(t, 0, kRate, t.frames() / kRate);
    ASSERT_GE(seconds.size(), 30u);
    std::sort(seconds.begin(), seconds.end());
    const double median = seconds[seconds.size() / 2];
    EXPECT_GE(seconds.back() - seconds.front(), 6.0);
    // Comparing with the median makes the range come from a real dip: one loud second over an even
    // level would meet the 6 dB check but not this one.
    EXPECT_LE(seconds.front(), median - 5.0);
}

}  // namespace
}  // namespace wavsynth
