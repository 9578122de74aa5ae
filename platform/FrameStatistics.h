#pragma once
// What a run cost per presented frame: CPU, the spread of frame intervals, peak memory.
#include <chrono>
#include <functional>
#include <string>
#include <vector>

namespace sc {

struct FrameIntervalSummary {
    float medianMs = 0, p99Ms = 0, longestMs = 0;
};

// Zeros for no intervals. The 99th percentile is the nearest rank, so in a run of fewer than a
// hundred frames a single stall is the 99th percentile.
FrameIntervalSummary summariseIntervals(std::vector<float> intervalsMs);

// User plus system time of the whole process, every thread, in seconds.
double processCpuSeconds();
// The most the process has held resident so far.
long peakResidentKilobytes();

class FrameStatistics {
public:
    // Only frames from the first one shown `settleSeconds` after the very first are counted, so
    // start-up work (rasterising the pictures) does not weigh on the steady figures. The CPU clock
    // is the process's own unless a test gives another.
    explicit FrameStatistics(double settleSeconds = 0, std::function<double()> cpuSeconds = processCpuSeconds);

    // Once after every presented frame, with the time it was shown (after the buffer swap).
    void frameShown(std::chrono::steady_clock::time_point at);

    long frames() const { return static_cast<long>(intervalsMs_.size()); }  // intervals counted
    double seconds() const;  // from the counted stretch's first frame to its last
    double cpuMsPerFrame() const;
    FrameIntervalSummary intervals() const { return summariseIntervals(intervalsMs_); }

    // The lines printed at exit for the benchmarks to read.
    std::string report() const;

private:
    using Clock = std::chrono::steady_clock;
    Clock::duration settle_;
    std::function<double()> cpuSeconds_;
    bool anyFrame_ = false, counting_ = false;
    Clock::time_point veryFirst_, stretchFirst_, last_;
    double cpuAtFirst_ = 0, cpuAtLast_ = 0;
    std::vector<float> intervalsMs_;
};

}  // namespace sc
