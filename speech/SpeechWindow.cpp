#include "speech/SpeechWindow.h"

#include <algorithm>
#include <cmath>

#include "game/Game.h"
#include "speech/Announcer.h"
#include "speech/RecognitionWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/VicIni.h"

namespace sc {

namespace {

void fillFormats(ComboBox& cb) {
    cb.items.clear();
    cb.itemData.clear();
    for (int i = 0; i < formatCount; ++i) {
        cb.items.push_back(formatName(i));
        cb.itemData.push_back(firstFormatNumber + i);
    }
}

}  // namespace

void ensureSpeechWindow(Game& g) {
    TTSSetup& t = g.speechWindow;
    if (t.loaded) return;
    t.loaded = true;
    connectVoiceEvents(g);                                                // 1
    SpeechEngine* voice = workingVoice(g);
    t.VoiceCB = ComboBox{};                                               // 2
    if (voice) {
        t.VoiceCB.items = voice->voices();
        // The voice already speaking shows from the start, as if the engine had just reported it.
        voiceChanged(g, voice->currentVoice());
    }
    fillFormats(t.FormatCB);                                              // 3
    if (voice) {                                                          // 4
        t.RateSldr.Value = std::clamp(voice->rate(), t.RateSldr.Min, t.RateSldr.Max);
        t.VolumeSldr.Value = std::clamp(voice->volume(), t.VolumeSldr.Min, t.VolumeSldr.Max);
    }
    formatChosen(g, defaultFormatIndex);                                  // 5
    t.AudioOutputCB = ComboBox{};                                         // 6
    if (voice) t.AudioOutputCB.items = voice->audioOutputs();
    if (t.AudioOutputCB.items.empty()) {
        t.AudioOutputCB.items.push_back(noAudioOutput);
        t.AudioOutputCB.Enabled = false;
    }
    audioOutputChosen(g, 0);                                              // 7
    g.globals.speakFlags = SpeakAsync | SpeakPurge | SpeakMarkup;               // 8
    applySpeakingState(g, false);
    t.Height = ttsHeight;                                                 // 9
    t.Width = ttsWidthClosed;
    t.Left = static_cast<int>(std::lround((g.ScreenW - ttsWidthClosed) / 2));
    t.Top = static_cast<int>(std::lround((g.ScreenH - ttsHeight) / 2));
}

void selectVoiceByName(Game& g, const std::string& name) {
    auto& cb = g.speechWindow.VoiceCB;
    auto it = std::find(cb.items.begin(), cb.items.end(), name);
    if (it == cb.items.end()) return;
    voiceChosen(g, static_cast<int>(it - cb.items.begin()));
}

void setRateSlider(Game& g, int rate) {
    g.speechWindow.RateSldr.Value = std::clamp(rate, g.speechWindow.RateSldr.Min, g.speechWindow.RateSldr.Max);
    if (SpeechEngine* voice = workingVoice(g)) voice->setRate(g.speechWindow.RateSldr.Value);
}

void setVolumeSlider(Game& g, int volume) {
    g.speechWindow.VolumeSldr.Value = std::clamp(volume, g.speechWindow.VolumeSldr.Min, g.speechWindow.VolumeSldr.Max);
    if (SpeechEngine* voice = workingVoice(g)) voice->setVolume(g.speechWindow.VolumeSldr.Value);
}

void showSpeechWindow(Game& g) {
    g.globals.paused = true;
    ensureSpeechWindow(g);
    g.speechWindow.Visible = true;
}

void unloadSpeechWindow(Game& g) {
    ensureSpeechWindow(g);
    std::string error;
    const bool written = writeVicIni(g, error);
    g.speechWindow.Visible = false;
    g.globals.paused = false;
    if (g.machine.speech) {
        g.machine.speech->setEvents(SpeechEvents{});
        g.machine.speech->release();
    }
    g.speechWindow.loaded = false;
    if (!written) throw FatalError{"Space Combat could not save its speech settings: " + error};
}

void unloadRecognitionWindow(Game& g) {
    ensureRecognitionWindow(g);
    releaseRecognitionWindow(g);
}

}  // namespace sc
