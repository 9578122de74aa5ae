// What the game reports about its own frames: the spread of frame intervals, and a measured
// stretch that leaves start-up out of both the intervals and the CPU.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "platform/FrameStatistics.h"

namespace sc {
namespace {

using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// `count` steady frames of `steadyMs` with `stalls` long ones in the middle, where a sort must find them.
std::vector<float> steadyWithStalls(int count, float steadyMs, int stalls, float stallMs) {
    std::vector<float> v(count, steadyMs);
    v.insert(v.begin() + count / 2, stalls, stallMs);
    return v;
}

TEST(FrameStatistics, medianP99AndLongestOfTheIntervals) {
    struct Case {
        const char* what;
        std::vector<float> intervals;
        float median, p99, longest;
    } cases[] = {
        {"no frames", {}, 0, 0, 0},
        {"one interval", {16}, 16, 16, 16},
        {"odd count, unsorted", {20, 10, 30}, 20, 30, 30},
        {"even count: the middle two's mean", {40, 10, 30, 20}, 25, 40, 40},
        // A stall in a second of frames is more than the top 1 %, so it is the 99th percentile.
        {"one stall in 60", steadyWithStalls(59, 16, 1, 250), 16, 250, 250},
        // One in a hundred is exactly the top 1 %: the 99th percentile is the steady frame below it.
        {"one stall in 100", steadyWithStalls(99, 16, 1, 250), 16, 16, 250},
        {"two stalls in 100", steadyWithStalls(98, 16, 2, 250), 16, 250, 250},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const FrameIntervalSummary s = summariseIntervals(c.intervals);
        EXPECT_FLOAT_EQ(s.medianMs, c.median);
        EXPECT_FLOAT_EQ(s.p99Ms, c.p99);
        EXPECT_FLOAT_EQ(s.longestMs, c.longest);
    }
}

// A run whose start-up takes 1.5 s of frames and 3 s of CPU, then settles into 3 ms of CPU a frame.
struct SettlingRun {
    double cpu = 0;
    FrameStatistics stats{2.0, [this] { return cpu; }};
    Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(5);

    SettlingRun() {
        for (int at : {0, 700, 1500}) {  // rasterising the pictures
            cpu += 1.0;
            stats.frameShown(t0 + milliseconds(at));
        }
        // The first counted frame is exactly 2 s after the first; one interval in ten is a hitch.
        int at = 2000;
        for (int gap : {0, 16, 16, 16, 30, 16, 16, 16, 16, 16, 16}) {
            at += gap;
            cpu += 0.003;
            stats.frameShown(t0 + milliseconds(at));
        }
    }
};

TEST(FrameStatistics, framesAndCpuCountOnlyFromTheFirstFrameAfterSettling) {
    SettlingRun run;
    EXPECT_EQ(run.stats.frames(), 10);
    EXPECT_NEAR(run.stats.seconds(), 0.174, 1e-9);
    EXPECT_NEAR(run.stats.cpuMsPerFrame(), 3.0, 1e-6);
    // Neither the start-up gaps nor the 500 ms from the last start-up frame to the first counted one.
    const FrameIntervalSummary s = run.stats.intervals();
    EXPECT_FLOAT_EQ(s.medianMs, 16);
    EXPECT_FLOAT_EQ(s.p99Ms, 30);
    EXPECT_FLOAT_EQ(s.longestMs, 30);
}

long statusKilobytes(const char* field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind(field, 0) == 0) return std::stol(line.substr(line.find(':') + 1));
    return -1;
}

// The first two lines of a report, and its peak memory, read back as a benchmark script would.
void readReport(const std::string& report, std::string& timing, long& rssKb) {
    const std::size_t second = report.find('\n');
    const std::size_t third = report.find('\n', second + 1);
    ASSERT_NE(third, std::string::npos) << report;
    timing = report.substr(0, third + 1);
    char end = 0;
    ASSERT_EQ(std::sscanf(report.c_str() + third + 1, "spacecombat: peak rss=%ld kB%c", &rssKb, &end), 2) << report;
    EXPECT_EQ(end, '\n');
    EXPECT_EQ(report.size(), report.find('\n', third + 1) + 1) << "nothing after the third line";
}

TEST(FrameStatistics, theReportPrintsZerosUntilTwoFramesAreCountedAndThePeakMemoryInKilobytes) {
    const std::string zeros =
        "spacecombat: cpu per frame=0.000 ms frames=0 seconds=0.000\n"
        "spacecombat: frame interval median=0.00 p99=0.00 longest=0.00 ms\n";
    const Clock::time_point t0 = Clock::time_point{} + std::chrono::hours(5);
    FrameStatistics none;
    FrameStatistics one;
    one.frameShown(t0);
    FrameStatistics stillSettling(2.0);
    for (int at : {0, 900, 1999}) stillSettling.frameShown(t0 + milliseconds(at));
    SettlingRun settled;
    struct Case {
        const char* what;
        const FrameStatistics& stats;
        std::string timing;
    } cases[] = {
        {"no frame", none, zeros},
        {"one frame", one, zeros},
        {"every frame before the settling time", stillSettling, zeros},
        {"a settled run", settled.stats,
         "spacecombat: cpu per frame=3.000 ms frames=10 seconds=0.174\n"
         "spacecombat: frame interval median=16.00 p99=30.00 longest=30.00 ms\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const long residentNow = statusKilobytes("VmRSS:");
        std::string timing;
        long rssKb = 0;
        readReport(c.stats.report(), timing, rssKb);
        EXPECT_EQ(timing, c.timing);
        // Kilobytes, not pages, megabytes or bytes. The kernel's counters are approximate, and its
        // peak can read a little under the current size, so only the unit is held to.
        EXPECT_GE(rssKb, residentNow / 2);
        EXPECT_LE(rssKb, 2 * statusKilobytes("VmHWM:"));
    }
}

}  // namespace
}  // namespace sc
