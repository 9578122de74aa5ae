#pragma once
#include "clip.h"
#include "true_peak.h"

namespace wavsynth {

// Both channels share one gain, so the stereo picture never leans. With Ends::Wrap the
// detectors run round the loop twice and keep the second pass, so the gain at the end
// of the file carries straight on into its start.

struct CompressorSettings {
    double thresholdDb = -20.0;  // RMS level where the knee is centred
    double ratio = 1.5;
    double kneeDb = 8.0;
    double attack = 0.02;   // seconds
    double release = 0.3;   // seconds
    double window = 0.015;  // RMS averaging, seconds
};

// Gentle levelling: quiet passages are left alone, loud ones are turned down.
void compress(Clip& clip, const CompressorSettings& settings, Ends ends);

struct LimiterSettings {
    double ceilingDb = -1.2;  // true peak
    // Short on both sides: it only shaves drum and brass attacks. A slow release would
    // hold the gain down through a busy passage and flatten the piece.
    double lookahead = 0.002;  // seconds: the gain is down before the peak arrives
    double release = 0.02;     // seconds
};

// Look-ahead limiter on the true peaks: the gain fades down over the look-ahead and
// back up over the release, so it shapes the level and never the waveform.
void limit(Clip& clip, const LimiterSettings& settings, Ends ends);

}  // namespace wavsynth
