/*
 * Routes mouse presses and menu choices to their actions. Most menu items simply flip their own
 * check mark, pause flips a flag in the game state, and the rest call a handler. Both ways of
 * quitting here go through one function that unloads and then throws.
 */
#include "weapons/Commands.h"

#include "audio/LevelsDialog.h"
#include "game/Game.h"
#include "game/Startup.h"
#include "hazards/PilotInput.h"
#include "speech/SpeechWindow.h"

namespace sc {

void KyDown(Game&, int) {}

void MouseDownOn(Game& g, Sprite* element, int, int, float, float) {
    if (element == &g.f.Command1) EndProgram(g);
}

void EndProgram(Game& g) {
    Form_Unload(g);
    // Throwing unwinds the stack, so destructors run on the way out and callers never resume after
    // a quit.
    throw ProgramEnded{};
}

void MenuClick(Game& g, MenuId item) {
    Form1Menus& m = g.f.menu;
    auto toggle = [](MenuItem& i) { i.Checked = !i.Checked; };
    switch (item) {
        // No break is needed: EndProgram never returns, so control cannot fall into the next case.
        case MenuId::ex: EndProgram(g);
        case MenuId::NGame: break;
        case MenuId::UMouse: UMouse_Click(g); break;
        case MenuId::UJoy: UJoy_Click(g); break;
        case MenuId::Mus: toggle(m.Mus); break;
        case MenuId::NoAs: toggle(m.NoAs); break;
        case MenuId::FakeA: toggle(m.FakeA); break;
        case MenuId::NoTie: toggle(m.NoTie); break;
        case MenuId::FakeTie: toggle(m.FakeTie); break;
        case MenuId::SR: toggle(m.SR); break;
        case MenuId::ANS: toggle(m.ANS); break;
        case MenuId::ANF: toggle(m.ANF); break;
        case MenuId::ANSH: toggle(m.ANSH); break;
        case MenuId::ANND: toggle(m.ANND); break;
        case MenuId::PP: g.g.paused = !g.g.paused; break;
        case MenuId::TTS: showSpeechWindow(g); break;
        case MenuId::SetV: SetV_Click(g); break;
        case MenuId::Hlp: break;
    }
}

}  // namespace sc
