/*
 * Passes if a game starts and runs one second without crashing.
 */
#include <gtest/gtest.h>
#include "tests/fakes/Fakes.h"
TEST(Smoke, starts) { sc::fakes::FakeMachine m; m.start(); m.loop.runFor(1); }
