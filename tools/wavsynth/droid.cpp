#include <array>
#include <cmath>

#include "envelopes.h"
#include "filters.h"
#include "mastering.h"
#include "oscillators.h"
#include "sounds.h"

namespace wavsynth {

namespace {
enum class Glide { Straight, Sweep, Swoop };

// One utterance: a whistle gliding from one pitch to another, optionally warbling.
struct Chirp {
    double start, length;
    double fromHz, toHz;
    Glide glide;
    double warbleHz, warbleDepth;  // depth as a fraction of the pitch
    double edge;                   // 0 pure whistle, 1 buzzy
    float level;
};

// A happy little burst of chatter: three quick beeps, a rising whistle, a warble, two
// falling chirps, a sad "aww", a bubbly trill and a questioning rise.
constexpr std::array<Chirp, 11> kChatter = {{
    {0.00, 0.060, 2300, 2300, Glide::Straight, 0, 0, 0.2, 0.8f},
    {0.09, 0.060, 2900, 2950, Glide::Straight, 0, 0, 0.2, 0.8f},
    {0.18, 0.055, 2100, 2050, Glide::Straight, 0, 0, 0.2, 0.8f},
    {0.27, 0.280, 900, 2600, Glide::Sweep, 0, 0, 0.1, 1.0f},
    {0.58, 0.300, 1700, 1750, Glide::Straight, 16.0, 0.18, 0.45, 0.85f},
    {0.92, 0.110, 3000, 1800, Glide::Sweep, 0, 0, 0.15, 0.8f},
    {1.06, 0.120, 2800, 1500, Glide::Sweep, 0, 0, 0.15, 0.8f},
    {1.22, 0.340, 2200, 800, Glide::Swoop, 6.0, 0.03, 0.05, 1.0f},
    {1.60, 0.180, 1400, 1500, Glide::Straight, 28.0, 0.3, 0.3, 0.75f},
    {1.80, 0.085, 1900, 2300, Glide::Straight, 0, 0, 0.2, 0.7f},
    {1.90, 0.260, 1100, 2900, Glide::Swoop, 0, 0, 0.1, 1.0f},
}};

double glideAt(const Chirp& c, double x) {
    switch (c.glide) {
        case Glide::Straight: return c.fromHz + (c.toHz - c.fromHz) * x;
        case Glide::Sweep: return c.fromHz * std::pow(c.toHz / c.fromHz, smoothStep(x));
        case Glide::Swoop: return c.fromHz * std::pow(c.toHz / c.fromHz, x * x);
    }
    return c.fromHz;
}

void addChirp(Mono& out, const Chirp& c) {
    if (c.length <= 0.0) return;
    Phasor osc;
    Svf edgeFilter;
    const std::size_t start = samplesFor(c.start);
    const std::size_t len = samplesFor(c.length);
    for (std::size_t k = 0; k < len && start + k < out.size(); ++k) {
        const double t = static_cast<double>(k) / kRate;
        const double x = t / c.length;
        const double hz = glideAt(c, x) * (1.0 + c.warbleDepth * fastSine(c.warbleHz * t));
        const double dt = osc.step(hz, kRate);
        if (k % 16 == 0) edgeFilter.set(hz * 2.5, 0.8, kRate);
        const double pure = fastSine(osc.phase) + 0.15 * fastSine(2.0 * osc.phase);
        const double buzzy = edgeFilter.process(static_cast<float>(blepPulse(osc.phase, dt, 0.4))).low;
        const double env = smoothStep(t / 0.006) * smoothStep((c.length - t) / 0.012);
        out[start + k] += static_cast<float>(c.level * env * ((1.0 - c.edge) * pure + c.edge * buzzy));
    }
}
}  // namespace

Clip makeDroidChatter() {
    Mono out(samplesFor(2.25));
    for (const Chirp& c : kChatter) addChirp(out, c);
    // A small metal body: the droid's own shell colours every sound it makes.
    Biquad shell = Biquad::peak(2400.0, 1.5, 3.0, kRate);
    for (float& s : out) s = shell.process(s);
    Clip clip = monoClip(std::move(out));
    // The game plays these 6 dB louder than the guns.
    removeDc(clip);
    setPeak(clip, -1.0);
    fadeOut(clip, 0.02);
    return clip;
}

}  // namespace wavsynth
