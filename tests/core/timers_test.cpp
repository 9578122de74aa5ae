#include <gtest/gtest.h>

#include "state/Timers.h"

using namespace sc;

TEST(Timers, runInOrderOfDueTimeAndCatchUpAtMostFour) {
    Timers t;
    std::string order;
    t.add("fast", 0.25, [&] { order += "f"; }, 0);
    t.add("slow", 1.0, [&] { order += "s"; }, 0);
    EXPECT_EQ(t.runDue(1.0), 5);
    EXPECT_EQ(order, "ffffs");
    order.clear();
    // A 10-second stall: each timer owes many runs but catches up only four.
    EXPECT_EQ(t.runDue(11.0), 8);
    EXPECT_EQ(order, "sssffffs");  // due 8, 9, 10 then 10.25 .. 11, then 11
    order.clear();
    EXPECT_EQ(t.runDue(11.0), 0);
    EXPECT_EQ(t.runDue(11.25), 1);
}

TEST(Timers, aWaitingHandlerIsNotReEnteredAndItsDueRunsAreDropped) {
    Timers t;
    int runs = 0, nested = 0;
    int id = t.add("clock", 1.0, [&] {
        ++runs;
        if (runs == 1) nested = t.runDue(5.0);  // the handler waits, letting the loop run
    }, 0);
    t.runDue(1.0);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(nested, 0);
    EXPECT_GT(t[id].nextDue, 5.0);
}

TEST(Timers, disabledTimersDoNotRun) {
    Timers t;
    int runs = 0;
    int id = t.add("lamp", 0.1, [&] { ++runs; }, 0);
    t[id].Enabled = false;
    t.runDue(1.0);
    EXPECT_EQ(runs, 0);
}

TEST(Timers, runsMadeByAWaitingHandlerAreNotRepeatedAfterIt) {
    Timers t;
    int ticks = 0;
    t.add("tick", 0.25, [&] { ++ticks; }, 0);
    t.add("announcer", 0.5, [&] { t.runDue(1.0); }, 0);  // it yields to the loop
    t.runDue(1.0);
    EXPECT_EQ(ticks, 4);
}

TEST(Timers, stepsRunOnceInDueOrderAmongTheTimersAndCountAsRunning) {
    Timers t;
    std::string order;
    bool runningInStep = false;
    t.add("tick", 1.0, [&] { order += "t"; }, 0);
    t.once(1.5, [&] {
        order += "a";
        runningInStep = t.anyRunning();
    });
    t.once(0.5, [&] { order += "b"; });
    EXPECT_FALSE(t.anyRunning());
    EXPECT_EQ(t.nextDue(), 0.5);
    t.runDue(2.0);
    EXPECT_EQ(order, "btat");
    EXPECT_TRUE(runningInStep);
    t.runDue(10.0);
    EXPECT_EQ(order.find('a'), order.rfind('a'));  // once only
}

TEST(Timers, theLongestGapBetweenRunsIsMeasuredFromTheGivenTimeOn) {
    Timers t;
    double clock = 0;
    const int id = t.add("tick", 1.0, [] {}, 0);
    t.runDue(1.0);  // before measuring: not counted
    t.measureGaps([&] { return clock; }, 2.0);
    // Runs begin at 2, 3, then a stall until 7.5 (a handler ahead of it waited), then 8.
    for (double at : {2.0, 3.0, 7.5, 8.0}) {
        clock = at;
        t.runDue(at);
    }
    EXPECT_DOUBLE_EQ(t[id].longestGap, 4.5);
    EXPECT_DOUBLE_EQ(t[id].longestGapAt, 7.5);
}
