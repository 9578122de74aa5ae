#pragma once
// The machine's devices for a game without one: sound that keeps only what the game can ask
// back, a voice that takes time and notes what it said, a settable joystick, a clipboard in memory,
// a rumble nobody feels.
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "state/JoystickReader.h"
#include "state/Machine.h"
#include "state/Rumble.h"
#include "state/SoundDevice.h"
#include "state/SpeechEngine.h"

namespace sc::headless {

class NullSound : public SoundDevice {
public:
    struct Buffer {
        std::string file;
        bool playing = false, looping = false;
        int volume = 0;
        double position = 0;  // seconds played
    };
    bool deviceAvailable = true;
    std::vector<std::string> missing;    // files that fail to load
    std::vector<std::string> elsewhere;  // files the device finds outside the current folder
    std::vector<Buffer> buffers;
    int mixAttenuation = 0;

    bool create() override { return deviceAvailable; }
    bool has(const std::string& file) override;
    int load(const std::string& file) override;
    void playOnce(int b) override { buffer(b).playing = true; }
    void playLooping(int b) override { buffer(b).playing = buffer(b).looping = true; }
    void stop(int b) override { buffer(b).playing = false; }
    bool isPlaying(int b) override { return buffer(b).playing; }
    void setVolume(int b, int hundredthsDb) override { buffer(b).volume = hundredthsDb; }
    void setMixAttenuation(int hundredthsDb) override { mixAttenuation = hundredthsDb; }

private:
    Buffer& buffer(int b) { return buffers.at(static_cast<std::size_t>(b)); }
};

class TimedSpeech : public SpeechEngine {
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
    int currentVoice() override { return voice; }
    void setVoice(int index) override { voice = index; }
    int rate() override { return currentRate; }
    void setRate(int r) override { currentRate = r; }
    int volume() override { return currentVolume; }
    void setVolume(int v) override { currentVolume = v; }
    std::vector<std::string> audioOutputs() override { return outputs; }
    void setAudioOutput(int index) override { output = index; }
    void setFormat(int f) override { format = f; }
    void speak(const std::string& text, int flags) override;

    // Set by runs that want speech to take time and end by itself (the headless runner).
    std::function<void(double delay, std::function<void()> event)> schedule;
    double secondsPerCharacter = 0.07;
    bool talking = false;
    int generation = 0;

    bool failSpeak = false;
    bool released = false;
    void release() override { released = true; }
};

class SettableJoystick : public JoystickReader {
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

class NullRumble : public Rumble {
public:
    void shipStruck() override {}
};

class MemoryClipboard : public Clipboard {
public:
    std::string text;
    std::string getText() override { return text; }
    void setText(const std::string& t) override { text = t; }
};

class NullDialogs : public Dialogs {
public:
    void messageBox(const std::string&, const std::string&) override {}
    void openFile(const std::string&, const std::vector<FileFilter>&, int) override {}
    void reportError(const std::string&) override {}
};

}  // namespace sc::headless
