#pragma once
#include <vector>

#include "clip.h"

namespace wavsynth {

struct LevelReport {
    double seconds;
    double peakDb;      // highest sample
    double truePeakDb;  // highest point between samples too
    double rmsDb;       // the whole file
    double activeRmsDb;  // only the 100 ms blocks above -60 dBFS: speech without its pauses
    double quietestSecondDb, loudestSecondDb;  // RMS of whole seconds
    std::size_t clipped;  // samples at full scale
};

LevelReport levelReport(const Clip& clip, int rate);

// RMS in dBFS of each whole block of `frames` frames, both channels together.
std::vector<double> blockRmsDb(const Clip& clip, std::size_t from, std::size_t frames, std::size_t count);

}  // namespace wavsynth
