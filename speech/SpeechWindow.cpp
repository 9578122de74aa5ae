#include "speech/SpeechWindow.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "game/Game.h"
#include "speech/Announcer.h"
#include "speech/RecognitionWindow.h"
#include "speech/SpeechWindowCommands.h"
#include "speech/TextFile.h"
#include "speech/VicIni.h"

namespace sc {

namespace {

template <typename F>
void ignoreFailure(F&& call) {
    try {
        call();
    } catch (const std::exception&) {
    }
}

void fillFormats(ComboBox& cb) {
    cb.items.clear();
    cb.itemData.clear();
    for (int i = 0; i < formatCount; ++i) {
        cb.items.push_back(formatName(i));
        cb.itemData.push_back(firstFormatNumber + i);
    }
}

void select(ComboBox& cb, int index) {
    cb.ListIndex = index;
    cb.Text = index >= 0 && index < static_cast<int>(cb.items.size()) ? cb.items[static_cast<std::size_t>(index)] : "";
}

bool inRange(const ComboBox& cb, int index) { return index >= 0 && index < static_cast<int>(cb.items.size()); }

}  // namespace

std::string formatName(int index) {
    static const char* const rates[] = {"8", "11", "12", "16", "22", "24", "32", "44", "48"};
    static const char* const layouts[] = {"8BitMono", "8BitStereo", "16BitMono", "16BitStereo"};
    return std::string("SAFT") + rates[index / 4] + "kHz" + layouts[index % 4];
}

void ensureSpeechWindow(Game& g) {
    TTSSetup& t = g.speechWindow;
    if (t.loaded) return;
    t.loaded = true;
    connectVoiceEvents(g);                                                // 1
    SpeechEngine* voice = workingVoice(g);
    t.VoiceCB = ComboBox{};                                               // 2
    if (voice) t.VoiceCB.items = voice->voices();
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

void voiceChosen(Game& g, int index) {
    ComboBox& cb = g.speechWindow.VoiceCB;
    if (!inRange(cb, index)) return;
    select(cb, index);
    if (SpeechEngine* voice = workingVoice(g)) voice->setVoice(index);
}

void formatChosen(Game& g, int index) {
    ComboBox& cb = g.speechWindow.FormatCB;
    if (!inRange(cb, index)) return;
    select(cb, index);
    if (SpeechEngine* voice = workingVoice(g))
        ignoreFailure([&] { voice->setFormat(cb.itemData[static_cast<std::size_t>(index)]); });
}

void audioOutputChosen(Game& g, int index) {
    ComboBox& cb = g.speechWindow.AudioOutputCB;
    if (!inRange(cb, index)) return;
    select(cb, index);
    SpeechEngine* voice = workingVoice(g);
    if (!voice) return;
    // The placeholder entry of a machine without outputs has no output behind it.
    if (cb.Enabled) ignoreFailure([&] { voice->setAudioOutput(index); });
    formatChosen(g, g.speechWindow.FormatCB.ListIndex);
}

void speakButton(Game& g) { SpeakItX(g); }

void stopButton(Game& g) {
    g.speechWindow.MainTxtBox.clear();
    g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    g.speechWindow.SPKBX.clear();
    StopVoice(g);
}

void playClipboardButton(Game& g) {
    g.speechWindow.MainTxtBox = g.machine.clipboard ? g.machine.clipboard->getText() : std::string();
    g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    SpeakIt(g);
}

void testButton(Game& g) {
    g.speechWindow.MainTxtBox = testSentence;
    g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    SpeakItX(g);
}

void closeButton(Game& g) {
    g.speechWindow.Visible = false;
    g.globals.paused = false;
}

void closeMenu(Game& g) { g.speechWindow.Visible = false; }

void aboutMenu(Game& g) {
    if (g.machine.dialogs)
        g.machine.dialogs->messageBox("Space Combat speech setup: the announcer's voice, rate, volume and word list.",
                                "Space Combat");
}

void openTextFileMenu(Game& g) {
    if (!g.speechWindow.menuFileOpenTextEnabled || !g.machine.dialogs) return;
    // The second filter is the one selected (0-based 1).
    g.machine.dialogs->openFile("Open a Text File",
                          {{"All Files (*.*)", "*.*"}, {"Text, XML Files (*.txt;*.xml)", "*.txt;*.xml"}}, 1);
}

void textFileChosen(Game& g, const std::string& path) {
    // A file that cannot be read is ignored without a message.
    if (auto text = readTextFile(path)) {
        g.speechWindow.MainTxtBox = std::move(*text);
        g.speechWindow.SelStart = g.speechWindow.SelLength = 0;
    }
}

void unloadRecognitionWindow(Game& g) {
    ensureRecognitionWindow(g);
    releaseRecognitionWindow(g);
}

}  // namespace sc
