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
    TTSSetup& t = g.tts;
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
    g.g.speakFlags = SpeakAsync | SpeakPurge | SpeakMarkup;               // 8
    applySpeakingState(g, false);
    t.Height = ttsHeight;                                                 // 9
    t.Width = ttsWidthClosed;
    t.Left = static_cast<int>(std::lround((g.ScreenW - ttsWidthClosed) / 2));
    t.Top = static_cast<int>(std::lround((g.ScreenH - ttsHeight) / 2));
}

void selectVoiceByName(Game& g, const std::string& name) {
    auto& cb = g.tts.VoiceCB;
    auto it = std::find(cb.items.begin(), cb.items.end(), name);
    if (it == cb.items.end()) return;
    voiceChosen(g, static_cast<int>(it - cb.items.begin()));
}

void setRateSlider(Game& g, int rate) {
    g.tts.RateSldr.Value = std::clamp(rate, g.tts.RateSldr.Min, g.tts.RateSldr.Max);
    if (SpeechEngine* voice = workingVoice(g)) voice->setRate(g.tts.RateSldr.Value);
}

void setVolumeSlider(Game& g, int volume) {
    g.tts.VolumeSldr.Value = std::clamp(volume, g.tts.VolumeSldr.Min, g.tts.VolumeSldr.Max);
    if (SpeechEngine* voice = workingVoice(g)) voice->setVolume(g.tts.VolumeSldr.Value);
}

void showSpeechWindow(Game& g) {
    g.g.paused = true;
    ensureSpeechWindow(g);
    g.tts.Visible = true;
}

void unloadSpeechWindow(Game& g) {
    ensureSpeechWindow(g);
    std::string error;
    const bool written = writeVicIni(g, error);
    g.tts.Visible = false;
    g.g.paused = false;
    if (g.m.speech) {
        g.m.speech->setEvents(SpeechEvents{});
        g.m.speech->release();
    }
    g.tts.loaded = false;
    if (!written) throw FatalError{"Space Combat could not save its speech settings: " + error};
}

void voiceChosen(Game& g, int index) {
    ComboBox& cb = g.tts.VoiceCB;
    if (!inRange(cb, index)) return;
    select(cb, index);
    if (SpeechEngine* voice = workingVoice(g)) voice->setVoice(index);
}

void formatChosen(Game& g, int index) {
    ComboBox& cb = g.tts.FormatCB;
    if (!inRange(cb, index)) return;
    select(cb, index);
    if (SpeechEngine* voice = workingVoice(g))
        ignoreFailure([&] { voice->setFormat(cb.itemData[static_cast<std::size_t>(index)]); });
}

void audioOutputChosen(Game& g, int index) {
    ComboBox& cb = g.tts.AudioOutputCB;
    if (!inRange(cb, index)) return;
    select(cb, index);
    SpeechEngine* voice = workingVoice(g);
    if (!voice) return;
    // The placeholder entry of a machine without outputs has no output behind it.
    if (cb.Enabled) ignoreFailure([&] { voice->setAudioOutput(index); });
    formatChosen(g, g.tts.FormatCB.ListIndex);
}

void speakButton(Game& g) { SpeakItX(g); }

void stopButton(Game& g) {
    g.tts.MainTxtBox.clear();
    g.tts.SelStart = g.tts.SelLength = 0;
    g.tts.SPKBX.clear();
    StopVoice(g);
}

void playClipboardButton(Game& g) {
    g.tts.MainTxtBox = g.m.clipboard ? g.m.clipboard->getText() : std::string();
    g.tts.SelStart = g.tts.SelLength = 0;
    SpeakIt(g);
}

void testButton(Game& g) {
    g.tts.MainTxtBox = testSentence;
    g.tts.SelStart = g.tts.SelLength = 0;
    SpeakItX(g);
}

void closeButton(Game& g) {
    g.tts.Visible = false;
    g.g.paused = false;
}

void closeMenu(Game& g) { g.tts.Visible = false; }

void aboutMenu(Game& g) {
    if (g.m.dialogs)
        g.m.dialogs->messageBox("Space Combat speech setup: the announcer's voice, rate, volume and word list.",
                                "Space Combat");
}

void openTextFileMenu(Game& g) {
    if (!g.tts.menuFileOpenTextEnabled || !g.m.dialogs) return;
    // The second filter is the one selected (0-based 1).
    g.m.dialogs->openFile("Open a Text File",
                          {{"All Files (*.*)", "*.*"}, {"Text, XML Files (*.txt;*.xml)", "*.txt;*.xml"}}, 1);
}

void textFileChosen(Game& g, const std::string& path) {
    // A file that cannot be read is ignored without a message.
    if (auto text = readTextFile(path)) {
        g.tts.MainTxtBox = std::move(*text);
        g.tts.SelStart = g.tts.SelLength = 0;
    }
}

void unloadRecognitionWindow(Game& g) {
    ensureRecognitionWindow(g);
    releaseRecognitionWindow(g);
}

}  // namespace sc
