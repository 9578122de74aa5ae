#pragma once
// Everything one run of the game owns: its windows, globals, sound bank and the machine it runs on.
#include <deque>
#include <functional>

#include "state/Cockpit.h"
#include "state/Globals.h"
#include "state/JoystickReader.h"
#include "state/LevelsDialogState.h"
#include "state/Machine.h"
#include "state/SoundBankState.h"
#include "state/SoundDevice.h"
#include "state/SpeechEngine.h"
#include "state/SpeechWindowState.h"
#include "state/TickPhases.h"
#include "state/Timers.h"

namespace sc {

struct Game {
    explicit Game(Machine on, float screenW = 15360, float screenH = 11520)
        : machine(on), ScreenW(screenW), ScreenH(screenH) {}

    Machine machine;
    float ScreenW, ScreenH;  // twips

    Cockpit window;
    Globals globals;
    SpeechWindowState speechWindow;
    LevelsDialogState levelsDialog;
    SoundBank bank;

    Timers timers;
    int mainTimer = -1, secondTimer = -1, warningLampTimer = -1, announcerTimer = -1;
    TickPhases phases = TickPhases::game();
    // Input waiting for a timer handler to return (see HeldInput.h).
    std::deque<std::function<void()>> heldInput;

    bool loaded = false;
    bool unloaded = false;

    double rnd() { return machine.random->next(); }
};

// Announce: the phrase replaces whatever waits in the hand-off slot.
inline void announce(Game& g, const std::string& phrase) { g.speechWindow.pendingPhrase = phrase; }

}  // namespace sc
