#include "audio/SoundBank.h"
#include "game/Game.h"
#include "weapons/Weapons.h"

namespace sc {

// Neither game over nor damage is checked here: the callers refuse a damaged phaser.
void ShootPhaser(Game& g) {
    playOnce(g, sndPhaser);
    g.f.phaserBlinkCount = 10;
    g.f.Picture10.Visible = true;
}

}  // namespace sc
