// A statement that fails is skipped, and whoever watches (the soak) is told what was skipped.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "state/ErrorPolicy.h"

namespace {

std::vector<std::string>* seen = nullptr;

TEST(ErrorPolicy, SkippedErrorsReachTheObserverAndThePlayGoesOn) {
    std::vector<std::string> skipped;
    seen = &skipped;
    sc::skippedErrorObserver() = [](const std::exception& e) { seen->push_back(e.what()); };
    int after = 0;
    sc::skipErrors([] { throw std::out_of_range("index outside pool Picture3"); });
    sc::skipErrors([&] { ++after; });
    sc::skippedErrorObserver() = nullptr;
    sc::skipErrors([] { throw std::runtime_error("not watched"); });
    seen = nullptr;

    EXPECT_EQ(skipped, std::vector<std::string>{"index outside pool Picture3"});
    EXPECT_EQ(after, 1);
}

}  // namespace
