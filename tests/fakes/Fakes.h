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

#include "game/Game.h"
#include "game/LoopPass.h"
#include "game/Random.h"
#include "speech/RecognitionEngine.h"

namespace sc::fakes {

class VirtualLoop : public EventLoop, private LoopSteps {
public:
    double now = 1000.0;
    Game* game = nullptr;
    // Input to deliver once the clock reaches its time.
    std::multimap<double, std::function<void()>> pending;

    double timeOfDay() override { return now; }
    void doEvents() override { loopPass(game, *this); }
    void sleepUntilNextEvent(double deadline) override { sc::sleepUntilNextEvent(game, *this, deadline); }
    // One display frame of virtual time.
    void presentFrame() override {
        now += 1.0 / 60;
        doEvents();
    }
    // Run the game's timers and scripted input for `seconds` of virtual time.
    void runFor(double seconds);
    void at(double when, std::function<void()> action) { pending.emplace(when, std::move(action)); }

private:
    double currentTime() override { return now; }
    void pollInput() override;
    void presentFrameIfDue() override {}
    void sleepUntil(double until) override;
};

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

class RecordingSound : public SoundDevice {
public:
    struct Buffer {
        std::string file;
        bool playing = false, looping = false;
        int volume = 0;
        double position = 0;  // seconds played
    };
    bool deviceAvailable = true;
    std::vector<std::string> missing;  // files that fail to load
    std::vector<Buffer> buffers;
    std::vector<std::string> log;  // "load rpg.wav", "play 3", "loop 7", "stop 7", "volume 7 -2000"

    bool create() override;
    int load(const std::string& file) override;
    void playOnce(int b) override;
    void playLooping(int b) override;
    void stop(int b) override;
    bool isPlaying(int b) override;
    void setVolume(int b, int hundredthsDb) override;
};

class FakeSpeech : public SpeechEngine {
public:
    bool installed = true;
    SpeechEvents events;
    std::vector<std::string> voiceList{"Fake Voice One", "Fake Voice Two"};
    int voice = 0, currentRate = 0, currentVolume = 100;
    std::vector<std::string> outputs{"Fake Output"};
    int output = 0, format = 0;
    std::vector<std::pair<std::string, int>> spoken;  // text, flags

    bool available() override { return installed; }
    void setEvents(SpeechEvents e) override { events = std::move(e); }
    std::vector<std::string> voices() override { return voiceList; }
    void setVoice(int index) override { voice = index; }
    int rate() override { return currentRate; }
    void setRate(int r) override { currentRate = r; }
    int volume() override { return currentVolume; }
    void setVolume(int v) override { currentVolume = v; }
    std::vector<std::string> audioOutputs() override { return outputs; }
    void setAudioOutput(int index) override { output = index; }
    void setFormat(int f) override { format = f; }
    void speak(const std::string& text, int flags) override {
        if (failSpeak) throw std::runtime_error("the voice refused the text");
        spoken.emplace_back(text, flags);
        if (!schedule) return;
        // A talking voice: start now, end when the text has been said; a new text cuts the old.
        if (talking && events.streamEnd) events.streamEnd();
        talking = true;
        const int mine = ++generation;
        if (events.streamStart) events.streamStart();
        schedule(secondsPerCharacter * static_cast<double>(text.size()), [this, mine] {
            if (mine != generation || !talking) return;
            talking = false;
            if (events.streamEnd) events.streamEnd();
        });
    }

    // Set by runs that want speech to take time and end by itself (the headless runner).
    std::function<void(double delay, std::function<void()> event)> schedule;
    double secondsPerCharacter = 0.07;
    bool talking = false;
    int generation = 0;

    bool failSpeak = false;
    bool released = false;
    void release() override { released = true; }
};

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

class ScriptedJoystick : public JoystickReader {
public:
    bool attached = false;
    JoystickState state;
    bool capabilities(int id) override { return attached && id == 0; }
    bool read(int id, JoystickState& out) override {
        if (!attached || id != 0) return false;
        out = state;
        return true;
    }
};

class MemoryClipboard : public Clipboard {
public:
    std::string text;
    std::string getText() override { return text; }
    void setText(const std::string& t) override { text = t; }
};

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
public:
    explicit FakeMachine(std::uint64_t seed = 1, float screenW = 15360, float screenH = 11520);
    ~FakeMachine();

    VirtualLoop loop;
    ScriptedRandom random;
    RecordingSound sound;
    FakeSpeech speech;
    ScriptedJoystick joystick;
    MemoryClipboard clipboard;
    RecordingDialogs dialogs;
    std::unique_ptr<Game> game;
    std::string runDir;

    // Create the game and run its load handler.
    Game& start();
    // Write a file into the run directory.
    void writeFile(const std::string& name, const std::string& contents);
    std::string readFile(const std::string& name);

private:
    std::string oldDir_;
    float screenW_, screenH_;
};

}  // namespace sc::fakes
