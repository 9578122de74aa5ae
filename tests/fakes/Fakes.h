#pragma once
// Test doubles for every machine facility: virtual time, scripted numbers, recording devices.
#include <algorithm>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "headless/HeadlessDevices.h"
#include "headless/RunDirectory.h"
#include "headless/VirtualLoop.h"
#include "state/Game.h"
#include "state/Random.h"
#include "state/RecognitionEngine.h"

namespace sc::fakes {

using headless::VirtualLoop;

// Returns queued numbers first, then a seeded sequence.
class ScriptedRandom : public RandomSource {
public:
    explicit ScriptedRandom(std::uint64_t seed = 1) : fallback(seed) {}
    std::deque<double> queue;
    SeededRandom fallback;
    double next() override {
        if (queue.empty()) return fallback.next();
        double v = queue.front();
        queue.pop_front();
        return v;
    }
};

// The headless sound, with every call written to a log.
class RecordingSound : public headless::NullSound {
public:
    std::vector<std::string> log;  // "load rpg.wav", "play 3", "loop 7", "stop 7", "volume 7 -2000", "mix -600"

    bool create() override;
    int load(const std::string& file) override;
    void playOnce(int b) override;
    void playLooping(int b) override;
    void stop(int b) override;
    void setVolume(int b, int hundredthsDb) override;
    void setMixAttenuation(int hundredthsDb) override;
};

using FakeSpeech = headless::TimedSpeech;

// A recogniser that records its calls; each step can be made to fail.
class FakeRecognition : public RecognitionEngine {
public:
    std::vector<std::string> installed{"Fake Recogniser"};
    bool contextFails = false, recognizerFails = false, dictationFails = false;
    std::vector<std::string> readableGrammars;  // files the engine can read
    std::vector<std::string> log;               // "context", "recognizer 0", "dictation", "grammar sol.xml", "release"

    bool createSharedContext() override {
        log.push_back("context");
        return !contextFails;
    }
    std::vector<std::string> recognizers() override { return installed; }
    bool useRecognizer(int index) override {
        log.push_back("recognizer " + std::to_string(index));
        return !recognizerFails;
    }
    std::uint32_t eventInterests() override { return 0x5; }
    bool loadDictationInactive() override {
        log.push_back("dictation");
        return !dictationFails;
    }
    bool loadCommandGrammarInactive(const std::string& file) override {
        log.push_back("grammar " + file);
        return std::find(readableGrammars.begin(), readableGrammars.end(), file) != readableGrammars.end();
    }
    void release() override { log.push_back("release"); }
};

using ScriptedJoystick = headless::SettableJoystick;

// Counts the strikes the game asked the pad to shake for.
class RecordingRumble : public Rumble {
public:
    int strikes = 0;
    void shipStruck() override { ++strikes; }
};

using headless::MemoryClipboard;

class RecordingDialogs : public Dialogs {
public:
    std::vector<std::pair<std::string, std::string>> messages;  // text, caption
    std::vector<std::string> openRequests;
    std::vector<std::string> errors;
    void messageBox(const std::string& text, const std::string& caption) override { messages.emplace_back(text, caption); }
    void openFile(const std::string& title, const std::vector<FileFilter>&, int) override { openRequests.push_back(title); }
    void reportError(const std::string& text) override { errors.push_back(text); }
};

// A whole game on fakes, in a fresh temporary run directory that becomes the current directory.
class FakeMachine {
    headless::RunDirectory runFolder_;  // first: the game runs inside it

public:
    explicit FakeMachine(std::uint64_t seed = 1, float screenW = 15360, float screenH = 11520)
        : random(seed), screenW_(screenW), screenH_(screenH) {}

    VirtualLoop loop;
    ScriptedRandom random;
    RecordingSound sound;
    FakeSpeech speech;
    ScriptedJoystick joystick;
    RecordingRumble rumble;
    MemoryClipboard clipboard;
    RecordingDialogs dialogs;
    std::unique_ptr<Game> game;
    const std::string& runDir = runFolder_.path();

    // Create the game and run its load handler.
    Game& start();
    // Write a file into the run directory.
    void writeFile(const std::string& name, const std::string& contents);
    std::string readFile(const std::string& name);

private:
    float screenW_, screenH_;
};

}  // namespace sc::fakes
