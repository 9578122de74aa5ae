#pragma once
// A started game on fakes with the sound files in place, so plays can be counted.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "tests/fakes/Fakes.h"

namespace sc::testing {

class HazardsTest : public ::testing::Test {
protected:
    HazardsTest() { restart(); }

    // A fresh game, for table rows that each need one.
    void restart() {
        machine_.reset();
        machine_ = std::make_unique<fakes::FakeMachine>();
        for (const char* file : {"shotgun.wav", "explosion1.wav", "rpg.wav", "rpg1.wav", "Phaserxx.wav"})
            machine_->writeFile(file, "");
        game_ = &machine_->start();
        machine_->random.queue.clear();
    }

    fakes::FakeMachine& m() { return *machine_; }
    Game& g() { return *game_; }

    // Times the buffer of a sound slot was started.
    long plays(int slot) {
        const std::string entry = "play " + std::to_string(g().bank.buffer[slot]);
        return std::count(m().sound.log.begin(), m().sound.log.end(), entry);
    }
    void queueRandom(std::initializer_list<double> values) {
        m().random.queue.insert(m().random.queue.end(), values.begin(), values.end());
    }

private:
    std::unique_ptr<fakes::FakeMachine> machine_;
    Game* game_ = nullptr;
};

// A random number that makes floor(r * n) + 1 come out as `value`.
inline double drawFor(int value, int n) { return (value - 0.5) / n; }

}  // namespace sc::testing
