// The SDL joystick reader against an SDL virtual stick plugged in and pulled out while it runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include "hazards/PilotInput.h"
#include "hazards/adapter/SdlJoystickReader.h"
#include "tests/fakes/Fakes.h"

namespace sc {
namespace {

struct VirtualStick {
    VirtualStick() {
        index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 2, 16, 0);
        handle = index >= 0 ? SDL_JoystickOpen(index) : nullptr;
    }
    ~VirtualStick() { unplug(); }
    void set(Sint16 x, Sint16 y, std::initializer_list<int> pressed) {
        SDL_JoystickSetVirtualAxis(handle, 0, x);
        SDL_JoystickSetVirtualAxis(handle, 1, y);
        for (int b = 0; b < 16; ++b) SDL_JoystickSetVirtualButton(handle, b, SDL_RELEASED);
        for (int b : pressed) SDL_JoystickSetVirtualButton(handle, b, SDL_PRESSED);
    }
    void unplug() {
        if (handle) SDL_JoystickClose(handle);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
        handle = nullptr;
        index = -1;
    }
    int index = -1;
    SDL_Joystick* handle = nullptr;
};

TEST(SdlJoystickReader, AStickPluggedInAfterStartIsReadAsJoystickZero) {
    auto reader = makeSdlJoystickReader();
    JoystickState record{111, 222, 333};
    ASSERT_FALSE(reader->capabilities(0)) << "this test needs a machine with no stick attached";
    EXPECT_FALSE(reader->read(0, record));
    EXPECT_EQ(record.x, 111u);

    VirtualStick stick;
    ASSERT_NE(stick.handle, nullptr) << SDL_GetError();
    EXPECT_TRUE(reader->capabilities(0));

    struct Case {
        Sint16 x, y;
        std::initializer_list<int> pressed;
        std::uint32_t wantX, wantY, mask;
    } cases[] = {
        {0, 0, {}, 32768, 32768, 0},
        {-32768, 32767, {0, 5}, 0, 65535, 0x21},
        {32767, -32768, {1, 2, 3, 15}, 65535, 0, 0x800E},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "axes " << c.x << "," << c.y);
        stick.set(c.x, c.y, c.pressed);
        ASSERT_TRUE(reader->read(0, record));
        EXPECT_EQ(record.x, c.wantX);
        EXPECT_EQ(record.y, c.wantY);
        EXPECT_EQ(record.buttons, c.mask);
    }

    stick.unplug();
    record = JoystickState{1, 2, 4};
    EXPECT_FALSE(reader->read(0, record));
    EXPECT_EQ(record.x, 1u);
    EXPECT_EQ(record.y, 2u);
    EXPECT_EQ(record.buttons, 4u);
    EXPECT_FALSE(reader->capabilities(0));

    VirtualStick again;  // plugged back in: picked up without a restart
    again.set(-32768, 0, {3});
    ASSERT_TRUE(reader->read(0, record));
    EXPECT_EQ(record.x, 0u);
    EXPECT_EQ(record.buttons, 8u);
}

// Through the game's own poll: the axes land in joyX/joyY and the buttons in the record's mask;
// pulling the stick out leaves the last values in place.
TEST(SdlJoystickReader, TheGamePollSeesTheStickAndKeepsItsLastValuesWhenItIsPulledOut) {
    auto reader = makeSdlJoystickReader();
    fakes::FakeMachine m;
    Game& g = m.start();
    g.machine.joystick = reader.get();
    UJoy_Click(g);

    VirtualStick stick;
    ASSERT_NE(stick.handle, nullptr) << SDL_GetError();
    EXPECT_TRUE(InitJoystick(g, 0));
    stick.set(-32768, 32767, {4, 9});  // buttons no weapon listens to
    PollJoystick(g);
    EXPECT_EQ(g.globals.joyX, 0);
    EXPECT_EQ(g.globals.joyY, 65535);
    EXPECT_EQ(g.globals.joyRecordButtons, (1u << 4) | (1u << 9));
    PollJoystick(g);
    EXPECT_TRUE(g.globals.joyButtons[4]);
    EXPECT_TRUE(g.globals.joyButtons[9]);
    EXPECT_FALSE(g.globals.joyButtons[0]);

    stick.unplug();
    PollJoystick(g);
    EXPECT_EQ(g.globals.joyX, 0);
    EXPECT_EQ(g.globals.joyY, 65535);
    EXPECT_EQ(g.globals.joyRecordButtons, (1u << 4) | (1u << 9));
}

}  // namespace
}  // namespace sc
