#pragma once
// The announcer of a recorded or replayed game: it keeps the game's time the way the headless
// voice does, so the state is the same wherever the script is played, and says each text aloud
// through the real voice as it goes. Its voices and outputs are the real voice's, so the player's
// settings keep naming them; the runner, not knowing one, leaves the battle the same.
#include <memory>

#include "headless/HeadlessDevices.h"
#include "state/SpeechEngine.h"

namespace sc {

class VoicedTimedSpeech : public headless::TimedSpeech {
public:
    // `voice` may be null or unavailable: the game then runs silent, on the same time.
    explicit VoicedTimedSpeech(std::unique_ptr<SpeechEngine> voice);
    std::vector<std::string> voices() override;
    std::vector<std::string> audioOutputs() override;
    void setVoice(int index) override;
    void setRate(int r) override;
    void setVolume(int v) override;
    void setAudioOutput(int index) override;
    void setFormat(int f) override;
    void speak(const std::string& text, int flags) override;
    void release() override;

private:
    std::unique_ptr<SpeechEngine> voice_;
};

}  // namespace sc
