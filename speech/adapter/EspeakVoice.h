#pragma once
// The announcer's voice over espeak-ng.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "state/SpeechEngine.h"

namespace sc {
// Runs `task` on the UI thread at its next pass through the event loop. Called from the voice's
// own threads too: it must only queue the task.
using PostToUiThread = std::function<void(std::function<void()> task)>;

// The voice over espeak-ng, played through an SDL audio device of its own.
std::unique_ptr<SpeechEngine> makeEspeakVoice(PostToUiThread post);

// What the voice adds for tests and measurements; makeEspeakVoice returns one of these.
class EspeakVoice : public SpeechEngine {
public:
    struct DeviceFormat {
        int rate = 0, bits = 0, channels = 0;
        bool sdlDevice = false;  // false: no device could be opened; playback is paced by a clock
        std::string driver;
    };
    virtual DeviceFormat deviceFormat() = 0;
    // Sees every block handed to the device, in the device's format, on the audio thread.
    // `speechBytes` of the block came from spoken text; the rest is silence.
    using Tap = std::function<void(const std::uint8_t* block, std::size_t bytes, std::size_t speechBytes)>;
    virtual void setPlaybackTap(Tap tap) = 0;
    // Wall time espeak took for the last text it rendered whole.
    virtual double lastSynthesisSeconds() = 0;
};

// Rate -10..10 to words per minute: 175 (espeak's normal) times 2^(rate/10), 88 to 350.
int espeakWordsPerMinute(int rate);

}  // namespace sc
