/*
 * Builds the speech window's state on first use and takes it down at shutdown. Setup fills the
 * lists and sliders from the working voice, if there is one, and then selects entries through the
 * same handlers the view calls, so the state and the engine change together. Each list must be
 * filled before its handler runs, because an index outside the list is ignored. Unloading writes
 * the settings first and releases the speech engine afterwards.
 */
#include "speech/SpeechWindow.h"

#include <algorithm>
#include <cmath>

#include "speech/Announcer.h"
#include "speech/RecognitionWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/VicIni.h"
#include "state/Game.h"

namespace sc {

namespace {

// Names and engine numbers share an index: entry 18 carries number 4 + 18 = 22, which formatChosen
// later sends to the voice.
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
    SpeechWindowState& t = g.speechWindow;
    if (t.loaded) return;
    t.loaded = true;
    connectVoiceEvents(g);
    SpeechEngine* voice = workingVoice(g);
    t.voiceChoice = ComboBox{};
    if (voice) {
        t.voiceChoice.items = voice->voices();
        // The voice already speaking shows from the start, as if the engine had just reported it.
        voiceChanged(g, voice->currentVoice());
    }
    fillFormats(t.formatChoice);
    if (voice) {
        // The values come from the voice, so they are only clamped for display and not sent back
        // to it.
        t.rateSlider.Value = std::clamp(voice->rate(), t.rateSlider.Min, t.rateSlider.Max);
        t.volumeSlider.Value = std::clamp(voice->volume(), t.volumeSlider.Min, t.volumeSlider.Max);
    }
    formatChosen(g, defaultFormatIndex);
    t.outputChoice = ComboBox{};
    if (voice) t.outputChoice.items = voice->audioOutputs();
    if (t.outputChoice.items.empty()) {
        t.outputChoice.items.push_back(noAudioOutput);
        // Disabling the list also tells audioOutputChosen that entry 0 is a placeholder, so no
        // output is set on the engine.
        t.outputChoice.Enabled = false;
    }
    audioOutputChosen(g, 0);
    g.globals.speakFlags = SpeakAsync | SpeakPurge | SpeakMarkup;
    applySpeakingState(g, false);
    t.Height = speechWindowHeight;
    t.Width = speechWindowWidth;
    t.Left = static_cast<int>(std::lround((g.ScreenW - speechWindowWidth) / 2));
    t.Top = static_cast<int>(std::lround((g.ScreenH - speechWindowHeight) / 2));
}

void selectVoiceByName(Game& g, const std::string& name) {
    auto& cb = g.speechWindow.voiceChoice;
    auto it = std::find(cb.items.begin(), cb.items.end(), name);
    if (it == cb.items.end()) return;
    voiceChosen(g, static_cast<int>(it - cb.items.begin()));
}

void setRateSlider(Game& g, int rate) {
    g.speechWindow.rateSlider.Value = std::clamp(rate, g.speechWindow.rateSlider.Min, g.speechWindow.rateSlider.Max);
    // The voice gets the clamped slider value, not the argument: with the range -10 to 10, a rate
    // of 15 is sent as 10.
    if (SpeechEngine* voice = workingVoice(g)) voice->setRate(g.speechWindow.rateSlider.Value);
}

void setVolumeSlider(Game& g, int volume) {
    g.speechWindow.volumeSlider.Value =
        std::clamp(volume, g.speechWindow.volumeSlider.Min, g.speechWindow.volumeSlider.Max);
    if (SpeechEngine* voice = workingVoice(g)) voice->setVolume(g.speechWindow.volumeSlider.Value);
}

void showSpeechWindow(Game& g) {
    g.globals.paused = true;
    ensureSpeechWindow(g);
    g.speechWindow.Visible = true;
}

void unloadSpeechWindow(Game& g) {
    ensureSpeechWindow(g);
    std::string error;
    // A failed write is only remembered here. Throwing at once would skip hiding the window,
    // resuming the game and releasing the engine.
    const bool written = writeVicIni(g, error);
    g.speechWindow.Visible = false;
    g.globals.paused = false;
    if (g.machine.speech) {
        // The handlers are replaced by empty ones before the release, so they are no longer
        // connected while the engine shuts down.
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
