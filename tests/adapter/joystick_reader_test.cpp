// The SDL joystick reader against SDL virtual sticks and pads plugged in and pulled out while it runs.
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "game/PilotInput.h"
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

// A pad whose driver numbers its buttons and sticks in an order of its own, with motors that
// note what they were asked to do.
struct VirtualPad {
    VirtualPad() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = 4;
        desc.nbuttons = 6;
        desc.vendor_id = 0x5c5c;
        desc.product_id = 0x0001;
        desc.name = "Shuffled Pad";
        desc.userdata = this;
        desc.Rumble = [](void* self, Uint16 low, Uint16 high) {
            static_cast<VirtualPad*>(self)->rumbles.push_back({low, high});
            return 0;
        };
        index = SDL_JoystickAttachVirtualEx(&desc);
        if (index < 0) return;
        char guid[33];
        SDL_JoystickGetGUIDString(SDL_JoystickGetDeviceGUID(index), guid, sizeof guid);
        // The face buttons and the left stick sit where another maker's driver puts them.
        const std::string mapping = std::string(guid) +
                                    ",Shuffled Pad,a:b1,b:b2,x:b0,y:b3,start:b5,leftx:a2,lefty:a3,rightx:a0,righty:a1,";
        if (SDL_GameControllerAddMapping(mapping.c_str()) < 0) return;
        handle = SDL_JoystickOpen(index);
    }
    ~VirtualPad() {
        if (handle) SDL_JoystickClose(handle);
        if (index >= 0) SDL_JoystickDetachVirtual(index);
    }
    void set(Sint16 leftX, Sint16 leftY, std::initializer_list<int> rawPressed) {
        SDL_JoystickSetVirtualAxis(handle, 0, 0);
        SDL_JoystickSetVirtualAxis(handle, 1, 0);
        SDL_JoystickSetVirtualAxis(handle, 2, leftX);
        SDL_JoystickSetVirtualAxis(handle, 3, leftY);
        for (int b = 0; b < 6; ++b) SDL_JoystickSetVirtualButton(handle, b, SDL_RELEASED);
        for (int b : rawPressed) SDL_JoystickSetVirtualButton(handle, b, SDL_PRESSED);
    }
    struct Shake {
        Uint16 low, high;
    };
    std::vector<Shake> rumbles;
    int index = -1;
    SDL_Joystick* handle = nullptr;
};

// The game's buttons 1-4 (bits 0-3: torpedo, droid, phaser, gun) are the pad's A, B, X, Y
// however its driver numbers them, and the left stick steers, not the driver's first two axes.
TEST(SdlJoystickReader, APadIsReadThroughItsLayout) {
    auto reader = makeSdlJoystickReader();
    ASSERT_FALSE(reader->capabilities(0)) << "this test needs a machine with no stick attached";
    VirtualPad pad;
    ASSERT_NE(pad.handle, nullptr) << SDL_GetError();
    struct Case {
        Sint16 leftX, leftY;
        std::initializer_list<int> rawPressed;
        std::uint32_t wantX, wantY, mask;
    } cases[] = {
        {0, 0, {1}, 32768, 32768, 1u << 0},                  // A: torpedo
        {-32768, 32767, {2}, 0, 65535, 1u << 1},             // B: droid
        {32767, 0, {0}, 65535, 32768, 1u << 2},              // X: phaser
        {0, -32768, {3}, 32768, 0, 1u << 3},                 // Y: gun
        {0, 0, {0, 1, 2, 3}, 32768, 32768, 0xF},             // all four at once
        {0, 0, {5}, 32768, 32768, 1u << SDL_CONTROLLER_BUTTON_START},  // no weapon's button
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "raw buttons pressed: " << c.rawPressed.size() << ", first "
                                          << (c.rawPressed.size() ? *c.rawPressed.begin() : -1));
        pad.set(c.leftX, c.leftY, c.rawPressed);
        JoystickState record;
        ASSERT_TRUE(reader->read(0, record));
        EXPECT_EQ(record.x, c.wantX);
        EXPECT_EQ(record.y, c.wantY);
        EXPECT_EQ(record.buttons, c.mask);
    }
}

// A strike shakes the pad once, briefly; with nothing attached, or a stick without motors, the
// request goes nowhere and nothing breaks.
TEST(SdlJoystickReader, AStrikeShakesThePad) {
    auto reader = makeSdlJoystickReader();
    ASSERT_FALSE(reader->capabilities(0)) << "this test needs a machine with no stick attached";
    reader->shipStruck();
    {
        VirtualStick plain;  // no rumble callback
        ASSERT_NE(plain.handle, nullptr) << SDL_GetError();
        reader->shipStruck();
    }
    VirtualPad pad;
    ASSERT_NE(pad.handle, nullptr) << SDL_GetError();
    reader->shipStruck();
    ASSERT_EQ(pad.rumbles.size(), 1u);
    EXPECT_GT(pad.rumbles[0].low, 0);
    EXPECT_GT(pad.rumbles[0].high, 0);
    // The motors are told to stop again once the shake's time is up.
    for (int i = 0; i < 50 && pad.rumbles.size() < 2; ++i) {
        SDL_Delay(10);
        SDL_JoystickUpdate();
    }
    ASSERT_EQ(pad.rumbles.size(), 2u);
    EXPECT_EQ(pad.rumbles[1].low, 0);
    EXPECT_EQ(pad.rumbles[1].high, 0);
}

// Through the game's own poll: the axes land in joyX/joyY and the buttons in the record's mask;
// pulling the stick out leaves the last values in place.
TEST(SdlJoystickReader, TheGamePollSeesTheStickAndKeepsItsLastValuesWhenItIsPulledOut) {
    auto reader = makeSdlJoystickReader();
    fakes::FakeMachine m;
    Game& g = m.start();
    g.machine.joystick = reader.get();
    useJoystickClicked(g);

    VirtualStick stick;
    ASSERT_NE(stick.handle, nullptr) << SDL_GetError();
    EXPECT_TRUE(initJoystick(g, 0));
    stick.set(-32768, 32767, {4, 9});  // buttons no weapon listens to
    pollJoystick(g);
    EXPECT_EQ(g.globals.joyX, 0);
    EXPECT_EQ(g.globals.joyY, 65535);
    EXPECT_EQ(g.globals.joyRecordButtons, (1u << 4) | (1u << 9));
    pollJoystick(g);
    EXPECT_TRUE(g.globals.joyButtons[4]);
    EXPECT_TRUE(g.globals.joyButtons[9]);
    EXPECT_FALSE(g.globals.joyButtons[0]);

    stick.unplug();
    pollJoystick(g);
    EXPECT_EQ(g.globals.joyX, 0);
    EXPECT_EQ(g.globals.joyY, 65535);
    EXPECT_EQ(g.globals.joyRecordButtons, (1u << 4) | (1u << 9));
}

}  // namespace
}  // namespace sc
