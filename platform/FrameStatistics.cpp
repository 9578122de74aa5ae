/*
 * Turns the times at which frames were shown into a run's figures. frameShown stores the intervals
 * and CPU readings; the accessors derive totals from them, and report sorts a copy of the
 * intervals when asked, so the cost of sorting stays out of the measured frames.
 */
#include "platform/FrameStatistics.h"

#include <sys/resource.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <utility>

namespace sc {

FrameIntervalSummary summariseIntervals(std::vector<float> intervalsMs) {
    FrameIntervalSummary s;
    const std::size_t n = intervalsMs.size();
    // Without this return, rank would be 0 below, and rank - 1 would wrap round to a huge index.
    if (n == 0) return s;
    std::sort(intervalsMs.begin(), intervalsMs.end());
    s.medianMs = n % 2 ? intervalsMs[n / 2] : (intervalsMs[n / 2 - 1] + intervalsMs[n / 2]) / 2;
    // The smallest interval that at least 99 % of them do not exceed. Counted in whole hundredths
    // so that 0.99 * 100 cannot come out a hair above 99 and skip to the next rank.
    const std::size_t rank = (n * 99 + 99) / 100;
    // Ranks count from 1: 200 intervals give rank 198, index 197, while 50 give rank 50, the
    // longest.
    s.p99Ms = intervalsMs[rank - 1];
    s.longestMs = intervalsMs.back();
    return s;
}

double processCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long peakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;  // kB on Linux
}

FrameStatistics::FrameStatistics(double settleSeconds, std::function<double()> cpuSeconds)
    : settle_(std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(settleSeconds))),
      cpuSeconds_(std::move(cpuSeconds)) {
    // Ten minutes at 60 frames a second, so a benchmark's run never reallocates mid-measure.
    intervalsMs_.reserve(10 * 60 * 60);
}

void FrameStatistics::frameShown(Clock::time_point at) {
    if (!anyFrame_) {
        anyFrame_ = true;
        veryFirst_ = at;
    }
    // Once counting has begun the settling time is not tested again. With a settling time of zero
    // the very first frame already counts.
    if (!counting_ && at - veryFirst_ < settle_) return;
    const double cpu = cpuSeconds_();
    if (!counting_) {
        // This frame only opens the stretch: it has no interval, so N intervals need N + 1 counted
        // frames.
        counting_ = true;
        stretchFirst_ = at;
        cpuAtFirst_ = cpu;
    } else {
        intervalsMs_.push_back(std::chrono::duration<float, std::milli>(at - last_).count());
    }
    last_ = at;
    cpuAtLast_ = cpu;
}

double FrameStatistics::seconds() const {
    return counting_ ? std::chrono::duration<double>(last_ - stretchFirst_).count() : 0;
}

double FrameStatistics::cpuMsPerFrame() const {
    // The CPU time between the first and last counted frames is spread over the intervals between
    // them: 0.5 s over 100 intervals is 5 ms.
    return intervalsMs_.empty() ? 0 : (cpuAtLast_ - cpuAtFirst_) * 1000 / static_cast<double>(intervalsMs_.size());
}

std::string FrameStatistics::report() const {
    const FrameIntervalSummary s = intervals();
    char text[320];
    std::snprintf(text, sizeof text,
                  "spacecombat: cpu per frame=%.3f ms frames=%ld seconds=%.3f\n"
                  "spacecombat: frame interval median=%.2f p99=%.2f longest=%.2f ms\n"
                  "spacecombat: peak rss=%ld kB\n",
                  cpuMsPerFrame(), frames(), seconds(), s.medianMs, s.p99Ms, s.longestMs, peakResidentKilobytes());
    return text;
}

}  // namespace sc
