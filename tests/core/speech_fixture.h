#pragma once
// A started game whose only running timer is the announcer's, so nothing but the test posts phrases.
#include <gtest/gtest.h>

#include "tests/fakes/Fakes.h"

namespace sc {

struct SpeechFixture : ::testing::Test {
    fakes::FakeMachine m;
    Game* game = nullptr;

    // Tests set the machine up first (clipboard, files, voices), then start the game.
    Game& start() {
        game = &m.start();
        for (int id : {game->mainTimer, game->secondTimer, game->warningLampTimer}) game->timers[id].Enabled = false;
        return *game;
    }
    SpeechWindowState& tts() { return game->speechWindow; }
    // One announcer tick (the timer runs every second).
    void tick() { m.loop.runFor(1); }
    std::vector<std::string> spokenTexts() const {
        std::vector<std::string> texts;
        for (const auto& [text, flags] : m.speech.spoken) texts.push_back(text);
        return texts;
    }
};

}  // namespace sc
