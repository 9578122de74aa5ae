// Speaks announcer phrases through the game's espeak voice at volume 100 and exits. Run
// with SDL_AUDIODRIVER=disk and SDL_DISKAUDIOFILE to keep what the voice's own device
// was given (bench/mix_capture.sh does).
#include <SDL.h>

#include <cstdio>

#include "speech/adapter/EspeakVoice.h"

int main() {
    auto voice = sc::makeEspeakVoice([](std::function<void()>) {});
    if (!voice->available()) {
        std::fprintf(stderr, "no speech synthesiser\n");
        return 1;
    }
    voice->setVolume(100);
    for (const char* phrase : {"Asteroid ahead!", "Bogie", "Death star destroyed", "Gun control damaged",
                               "Shields at fifty percent", "Navigation repaired", "Your score is 1200"}) {
        voice->speak(phrase, 0);
    }
    return 0;
}
