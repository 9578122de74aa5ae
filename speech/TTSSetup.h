#pragma once
// The speech window: hidden from start-up to shutdown; owns the voice and the announcer's state.
#include <string>
#include <vector>

namespace sc {

struct ComboBox {
    std::vector<std::string> items;
    int ListIndex = -1;
    std::string Text;
    bool Enabled = true;
};

struct Slider {
    int Min = 0, Max = 100;
    int Value = 0;
};

struct TTSSetup {
    bool loaded = false;
    bool Visible = false;

    std::string SPKBX;       // the hand-off slot: one phrase waiting to be spoken
    std::string MainTxtBox;  // text being spoken or last spoken
    bool speaking = false;
    bool SpeakBtnEnabled = true;
    bool StopBtnEnabled = false;

    ComboBox VoiceCB;
    Slider RateSldr{-10, 10, 0};
    Slider VolumeSldr{0, 100, 100};
    ComboBox FormatCB;
    ComboBox AudioOutputCB;
};

}  // namespace sc
