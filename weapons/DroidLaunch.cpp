#include "weapons/DroidLaunch.h"

#include "audio/SoundBank.h"
#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/Game.h"
#include "state/ScalePicture.h"

namespace sc {

void sendDroid(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver) return;
    if (f.droidCooldown >= 1) {
        f.statusLabel.caption = "R2D2 is not back from his last mission";
        announceDamage(g, phrase::droidNotBack);
        return;
    }
    f.droidCooldown = 20;
    // A droid still flying keeps flying; only the cool-down restarts.
    if (f.droidOnMission) return;
    Sprite& droid = f.droid;
    droid.Visible = false;
    playOnce(g, sndDroid);
    // A mission leaves the droid shrunk below 100 twips: grow it back while the game goes on.
    while (droid.Width < 2100 && droid.Width > 0) {
        scalePicture(droid, 1.05);
        g.machine.loop->doEvents();
    }
    droid.Left = 4000;
    droid.Top = f.lowerPanel.Top;
    droid.Visible = true;
    f.droidOnMission = true;
}

}  // namespace sc
