#pragma once
// The speech-synthesis engine the announcer and the speech window speak through.
#include <functional>
#include <string>
#include <vector>

namespace sc {

enum SpeakFlags : int { SpeakAsync = 1, SpeakPurge = 2, SpeakMarkup = 8 };

struct SpeechEvents {
    std::function<void()> streamStart;
    // 0-based byte offset and byte length of the word in the UTF-8 text as passed (tags included).
    std::function<void(int position, int length)> word;
    std::function<void()> streamEnd;  // also for text that was purged after it had started
    std::function<void(int voiceIndex)> voiceChange;
};

struct SpeechEngine {
    virtual ~SpeechEngine() = default;
    // False when no engine is installed: the game runs without speech.
    virtual bool available() = 0;
    virtual void setEvents(SpeechEvents events) = 0;
    virtual std::vector<std::string> voices() = 0;  // descriptions, platform order
    // The voice speaking now, as a position in voices(); -1 when the engine cannot tell.
    virtual int currentVoice() { return -1; }
    // A voice, rate or format change while a text is spoken carries that text on from the word
    // being spoken, in the same stream: no stream end and start in between, word positions still
    // index the whole text. A volume change reaches the samples being played.
    virtual void setVoice(int index) = 0;
    virtual int rate() = 0;  // -10..10
    virtual void setRate(int rate) = 0;
    virtual int volume() = 0;  // 0..100
    virtual void setVolume(int volume) = 0;
    virtual std::vector<std::string> audioOutputs() = 0;
    virtual void setAudioOutput(int index) = 0;
    virtual void setFormat(int formatNumber) = 0;  // 4..39
    // Without SpeakAsync the call returns once the text has been heard. A request the engine
    // cannot take throws std::runtime_error.
    virtual void speak(const std::string& text, int flags) = 0;
    // Stop speaking and send no more notifications (the speech window unloads).
    virtual void release() {}
};

}  // namespace sc
