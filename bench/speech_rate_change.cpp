// A long phrase started at the slowest rate, with the rate slider moved to the fastest three
// seconds in, through the real speech window and the espeak voice (SDL_AUDIODRIVER=dummy works).
// Reported time: from the speak request to the end of the speech. Counters: the same, how often
// the Speak button changed state while the phrase ran (1 is the end itself) and the last word
// highlighted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/real_time_loop.h"
#include "bench/real_voice_game.h"
#include "game/Startup.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindow.h"
#include "speech/adapter/EspeakVoice.h"
#include "state/Game.h"

namespace {

using sc::bench::RealTimeLoop;

const char* const phrase = "1 2 3 4 5 6 7 8 9 10 11 12 13 14";

void RateRaisedWhileSpeaking(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    sc::bench::RealVoiceGame rig;
    RealTimeLoop& loop = rig.loop;
    sc::Game& g = rig.game;
    sc::Clipboard& clipboard = rig.clipboard;

    double seconds = 0;
    int flips = 0, lastWord = -1;
    for (auto _ : state) {
        loop.runUntil([&] { return g.speechWindow.speakButtonEnabled; });
        sc::setRateSlider(g, -10);
        // On the clipboard too, as copied text is: the announcer tick leaves it alone.
        clipboard.setText(phrase);
        g.speechWindow.spokenText = phrase;
        const double begin = loop.timeOfDay();
        sc::speakText(g);
        bool raised = false, wasEnabled = g.speechWindow.speakButtonEnabled;
        flips = 0;
        loop.runUntil([&] {
            if (!raised && loop.timeOfDay() - begin >= 3.0) {
                sc::setRateSlider(g, 10);
                raised = true;
            }
            if (g.speechWindow.speakButtonEnabled != wasEnabled) ++flips;
            wasEnabled = g.speechWindow.speakButtonEnabled;
            if (g.speechWindow.SelLength > 0 &&
                g.speechWindow.SelLength < static_cast<int>(g.speechWindow.spokenText.size()))
                lastWord = g.speechWindow.SelStart;
            return raised && g.speechWindow.speakButtonEnabled;
        });
        seconds = loop.timeOfDay() - begin;
        state.SetIterationTime(seconds);
    }
    state.counters["last_seconds"] = seconds;
    state.counters["speak_button_flips"] = flips;
    state.counters["last_word_at"] = lastWord;
    sc::unloadCockpit(g);
}
BENCHMARK(RateRaisedWhileSpeaking)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
