// A long phrase started at the slowest rate, with the rate slider moved to the fastest three
// seconds in, through the real speech window and the espeak voice (SDL_AUDIODRIVER=dummy works).
// Reported time: from the speak request to the end of the speech. Counters: the same, how often
// the Speak button changed state while the phrase ran (1 is the end itself) and the last word
// highlighted.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include <unistd.h>

#include "bench/real_time_loop.h"
#include "game/Game.h"
#include "game/Startup.h"
#include "speech/Announcer.h"
#include "speech/SpeechWindow.h"
#include "speech/adapter/EspeakVoice.h"
#include "tests/fakes/Fakes.h"

namespace {

using sc::bench::RealTimeLoop;

const char* const phrase = "1 2 3 4 5 6 7 8 9 10 11 12 13 14";

void RateRaisedWhileSpeaking(benchmark::State& state) {
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    RealTimeLoop loop;
    std::unique_ptr<sc::SpeechEngine> engine = sc::makeEspeakVoice([&loop](std::function<void()> t) { loop.post(std::move(t)); });
    sc::fakes::ScriptedRandom random;
    sc::fakes::RecordingSound sound;
    sc::fakes::MemoryClipboard clipboard;
    sc::fakes::RecordingDialogs dialogs;
    sc::fakes::ScriptedJoystick joystick;
    char folder[] = "/tmp/spacecombat-bench-XXXXXX";
    if (!::mkdtemp(folder) || ::chdir(folder) != 0) {
        state.SkipWithError("no temporary folder");
        return;
    }
    sc::Machine m;
    m.loop = &loop;
    m.random = &random;
    m.sound = &sound;
    m.speech = engine.get();
    m.clipboard = &clipboard;
    m.dialogs = &dialogs;
    m.joystick = &joystick;
    sc::Game g(m);
    loop.game = &g;
    sc::OpenGameWindow(g);
    // Only the announcer runs, so no phrase but ours is spoken.
    for (int id : {g.timer1, g.timer2, g.timer3}) g.timers[id].Enabled = false;

    double seconds = 0;
    int flips = 0, lastWord = -1;
    for (auto _ : state) {
        loop.runUntil([&] { return g.speechWindow.SpeakBtnEnabled; });
        sc::setRateSlider(g, -10);
        // On the clipboard too, as copied text is: the announcer tick leaves it alone.
        clipboard.setText(phrase);
        g.speechWindow.MainTxtBox = phrase;
        const double begin = loop.timeOfDay();
        sc::SpeakItX(g);
        bool raised = false, wasEnabled = g.speechWindow.SpeakBtnEnabled;
        flips = 0;
        loop.runUntil([&] {
            if (!raised && loop.timeOfDay() - begin >= 3.0) {
                sc::setRateSlider(g, 10);
                raised = true;
            }
            if (g.speechWindow.SpeakBtnEnabled != wasEnabled) ++flips;
            wasEnabled = g.speechWindow.SpeakBtnEnabled;
            if (g.speechWindow.SelLength > 0 && g.speechWindow.SelLength < static_cast<int>(g.speechWindow.MainTxtBox.size()))
                lastWord = g.speechWindow.SelStart;
            return raised && g.speechWindow.SpeakBtnEnabled;
        });
        seconds = loop.timeOfDay() - begin;
        state.SetIterationTime(seconds);
    }
    state.counters["last_seconds"] = seconds;
    state.counters["speak_button_flips"] = flips;
    state.counters["last_word_at"] = lastWord;
    sc::Form_Unload(g);
}
BENCHMARK(RateRaisedWhileSpeaking)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
