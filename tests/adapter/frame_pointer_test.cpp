// A click must reach ImGui where it happened, whatever else the same frame brings.
#include "platform/FramePointer.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

using sc::FramePointer;

struct Case {
    const char* name;
    std::function<void(FramePointer&)> frameEvents;
    float x, y;          // this frame's place
    float nextX, nextY;  // the next frame's, with no events between
};

TEST(FramePointer, AClickHoldsItsPlaceForItsFrameAndWhatFollowsItComesNext) {
    const Case cases[] = {
        {"moves alone: the last one", [](FramePointer& p) { p.moved(10, 10), p.moved(20, 30); }, 20, 30, 20, 30},
        {"a move onto the entry, then the click", [](FramePointer& p) { p.moved(25, 10), p.button(25, 10); }, 25, 10,
         25, 10},
        {"click, then a move off it", [](FramePointer& p) { p.button(25, 10), p.moved(25, 40); }, 25, 10, 25, 40},
        {"press, release after a move: the press's place",
         [](FramePointer& p) { p.button(25, 10), p.moved(25, 40), p.button(25, 40), p.moved(30, 50); }, 25, 10, 30,
         50},
    };
    for (const Case& c : cases) {
        FramePointer p;
        p.moved(1, 1);
        p.forFrame();
        c.frameEvents(p);
        const sc::PointerAt at = p.forFrame();
        EXPECT_EQ(at.x, c.x) << c.name;
        EXPECT_EQ(at.y, c.y) << c.name;
        const sc::PointerAt next = p.forFrame();
        EXPECT_EQ(next.x, c.nextX) << c.name;
        EXPECT_EQ(next.y, c.nextY) << c.name;
    }
}

TEST(FramePointer, AClickInTheFrameAfterAHeldMoveIsHeldInItsTurn) {
    FramePointer p;
    p.button(5, 5);
    p.moved(50, 50);
    EXPECT_EQ(p.forFrame().x, 5);
    // The held move is this frame's place until a click in this frame says otherwise.
    p.button(60, 60);
    p.moved(70, 70);
    EXPECT_EQ(p.forFrame().x, 60);
    EXPECT_EQ(p.forFrame().x, 70);
}

}  // namespace
