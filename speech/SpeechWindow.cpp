#include "speech/SpeechWindow.h"

#include <algorithm>

#include "game/Game.h"

namespace sc {

void ensureSpeechWindow(Game& g) {
    if (g.tts.loaded) return;
    g.tts.loaded = true;
    g.g.speakFlags = SpeakAsync | SpeakPurge | SpeakMarkup;
}

void selectVoiceByName(Game& g, const std::string& name) {
    auto& cb = g.tts.VoiceCB;
    auto it = std::find(cb.items.begin(), cb.items.end(), name);
    if (it == cb.items.end()) return;
    cb.ListIndex = static_cast<int>(it - cb.items.begin());
    cb.Text = name;
    if (g.m.speech) g.m.speech->setVoice(cb.ListIndex);
}

void setRateSlider(Game& g, int rate) {
    g.tts.RateSldr.Value = std::clamp(rate, g.tts.RateSldr.Min, g.tts.RateSldr.Max);
    if (g.m.speech) g.m.speech->setRate(g.tts.RateSldr.Value);
}

void setVolumeSlider(Game& g, int volume) {
    g.tts.VolumeSldr.Value = std::clamp(volume, g.tts.VolumeSldr.Min, g.tts.VolumeSldr.Max);
    if (g.m.speech) g.m.speech->setVolume(g.tts.VolumeSldr.Value);
}

void showSpeechWindow(Game& g) {
    g.g.paused = true;
    ensureSpeechWindow(g);
    g.tts.Visible = true;
}

void unloadSpeechWindow(Game& g) {
    ensureSpeechWindow(g);
    g.tts.Visible = false;
    g.tts.loaded = false;
}

void unloadRecognitionWindow(Game&) {}

void AnnouncerTick(Game&) {}
void SpeakItX(Game&) {}
void SpeakIt(Game& g) { SpeakItX(g); }
void StopVoice(Game&) {}

}  // namespace sc
