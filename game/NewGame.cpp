#include "game/NewGame.h"

#include "audio/SoundBank.h"
#include "hazards/Fighters.h"
#include "speech/SpeechWindow.h"
#include "state/DamageFlags.h"
#include "state/Game.h"
#include "weapons/BattleEffects.h"
#include "weapons/ClockText.h"

namespace sc {

// Leaves torpedoes, the beam, explosions, electrical and computer damage, warp, refuelling, pause,
// the droid's lock and cool-down, and the status line as they are.
void startNewGame(Game& g) {
    Cockpit& f = g.window;
    Globals& gl = g.globals;
    ++gl.gamesStarted;
    if (f.menu.music.Checked) {
        stopSound(g, sndCantina);
        playLooping(g, sndTheme);
    }
    damageFlags(f, gl).clearControls();
    f.worldMovingUp = false;
    f.droidOnMission = false;
    f.droid.Visible = false;
    f.worldMovingDown = f.worldMovingRight = f.worldMovingLeft = false;
    clearFighters(f);
    f.shields = 100;
    clearAsteroids(g);
    f.scoreLabel.caption = std::string(1, '0');  // (not a literal: GCC 12 warns falsely on that assignment)
    setClockText(g, "0");
    f.gameOverLabel.Visible = false;
    f.gameOver = false;
}

}  // namespace sc
