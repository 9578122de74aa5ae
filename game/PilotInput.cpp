#include "game/PilotInput.h"

#include "audio/SoundBank.h"
#include "hazards/Steering.h"
#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/Game.h"
#include "weapons/DroidLaunch.h"
#include "weapons/Gun.h"
#include "weapons/Phaser.h"
#include "weapons/TorpedoLaunch.h"

namespace sc {

namespace {

// The reader fills the record kept for the whole run; with no stick attached the record stays as it was.
bool readJoystick(Game& g) {
    Globals& G = g.globals;
    if (!g.machine.joystick) return false;
    JoystickState rec{G.joyRecordX, G.joyRecordY, G.joyRecordButtons};
    if (!g.machine.joystick->read(G.joystickId, rec)) return false;
    G.joyRecordX = rec.x;
    G.joyRecordY = rec.y;
    G.joyRecordButtons = rec.buttons;
    return true;
}

// A mask with bits above 15 exceeds every power tested, so it marks all sixteen buttons pressed.
void decodeButtons(Globals& G) {
    long long remaining = G.joyRecordButtons;
    for (int i = 15; i >= 0; --i) {
        G.joyButtons[i] = false;
        const long long bit = 1LL << i;
        if (bit <= remaining) {
            remaining -= bit;
            G.joyButtons[i] = true;
        }
    }
}

enum class Press { None, Act, Refused };

// A latch makes a held button act once; it clears when the button is next seen released.
// A damaged control refuses with its report, and the refusal ends the poll.
Press weaponButton(Game& g, int button, bool& held, bool damaged, const char* refusal) {
    if (!g.globals.joyButtons[button]) {
        held = false;
        return Press::None;
    }
    if (held) return Press::None;
    held = true;
    if (damaged) {
        announceDamage(g, refusal);
        return Press::Refused;
    }
    return Press::Act;
}

}  // namespace

bool initJoystick(Game& g, int number) {
    Globals& G = g.globals;
    G.joystickId = number;
    if (!g.machine.joystick || !g.machine.joystick->capabilities(number)) return false;
    readJoystick(g);
    G.joyRestX = G.joyRecordX;
    G.joyRestY = G.joyRecordY;
    return true;
}

void pollJoystick(Game& g) {
    Globals& G = g.globals;
    if (G.joystickBlocked) return;
    if (g.window.menu.useMouse.Checked) return;
    // Buttons come from the previous read, so a press acts on the poll after the one that saw it.
    decodeButtons(G);
    if (G.navigationDamaged) return;
    readJoystick(g);
    G.joyX = static_cast<std::int32_t>(G.joyRecordX);
    G.joyY = static_cast<std::int32_t>(G.joyRecordY);

    Press p = weaponButton(g, 0, G.torpedoButtonHeld, G.torpedoDamaged, phrase::torpedoRefused);
    if (p == Press::Refused) return;
    if (p == Press::Act) {
        startTorpedoVoice(g);
        fireTorpedo(g);
    }
    p = weaponButton(g, 2, G.phaserButtonHeld, G.phaserDamaged, phrase::phaserRefused);
    if (p == Press::Refused) return;
    if (p == Press::Act) {
        playOnce(g, sndGun4);
        firePhaser(g);
    }
    p = weaponButton(g, 3, G.gunButtonHeld, G.gunDamaged, phrase::gunRefused);
    if (p == Press::Refused) return;
    if (p == Press::Act) {
        startGunVoice(g);
        fireGun(g);
    }
    if (!G.joyButtons[1]) G.droidButtonHeld = false;
    if (G.joyButtons[1] && !G.droidButtonHeld) {
        G.droidButtonHeld = true;
        sendDroid(g);  // no steering in the poll that launches the droid
        return;
    }
    steerByJoystick(g);
}

void useJoystickClicked(Game& g) {
    CockpitMenus& m = g.window.menu;
    const bool toJoystick = !m.useJoystick.Checked;
    m.useJoystick.Checked = toJoystick;
    m.useMouse.Checked = !toJoystick;
}

void useMouseClicked(Game& g) {
    CockpitMenus& m = g.window.menu;
    const bool toMouse = !m.useMouse.Checked;
    m.useMouse.Checked = toMouse;
    m.useJoystick.Checked = !toMouse;
}

}  // namespace sc
