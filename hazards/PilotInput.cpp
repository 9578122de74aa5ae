/*
 * Keeps the UJoy and UMouse menu items exclusive: each click handler checks its own item and
 * unchecks the other.
 */
#include "hazards/PilotInput.h"

#include "game/Game.h"

namespace sc {

bool InitJoystick(Game& g, int number) {
    g.g.joystickId = number;
    return false;
}
void PollJoystick(Game&) {}

void UJoy_Click(Game& g) {
    g.f.menu.UJoy.Checked = true;
    g.f.menu.UMouse.Checked = false;
}
void UMouse_Click(Game& g) {
    g.f.menu.UMouse.Checked = true;
    g.f.menu.UJoy.Checked = false;
}

void MouseMoveOn(Game&, Sprite*, int, int, float, float) {}

}  // namespace sc
