#include "weapons/Phaser.h"

#include "audio/SoundBank.h"
#include "state/Game.h"

namespace sc {

// Neither game over nor damage is checked here: the callers refuse a damaged phaser.
void firePhaser(Game& g) {
    playOnce(g, sndPhaser);
    g.window.phaserBlinkCount = 10;
    g.window.phaserBeam.Visible = true;
}

}  // namespace sc
