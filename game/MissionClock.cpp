/*
 * Advances the mission clock and what hangs on it: droid cooldown, warp steps, random repairs,
 * shield bonuses and the win. countSecond writes the new clock value first, because the bonuses
 * and the win test read it back through clockValue. A pause stops secondTick except for clearing
 * effects after the game is over. The warning lamp has its own tick, driven by a countdown in the
 * globals.
 */
#include "game/MissionClock.h"

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>

#include "game/NewGame.h"
#include "speech/DamageAnnouncement.h"
#include "state/AnnouncerPhrases.h"
#include "state/ErrorPolicy.h"
#include "state/Game.h"
#include "state/MissionRules.h"
#include "state/ScoreText.h"
#include "weapons/BattleEffects.h"
#include "weapons/ClockText.h"
#include "weapons/Repairs.h"
#include "weapons/WarpDrive.h"

namespace sc {

namespace {

void coolDroid(Game& g) {
    Cockpit& f = g.window;
    // The joystick rests for the first two seconds after a launch.
    if (f.droidCooldown > 0) {
        g.globals.joystickBlocked = true;
        f.droidCooldown = static_cast<std::int16_t>(f.droidCooldown - 1);
    }
    // From a cooldown of 20, the first two steps leave 19 and 18 with the joystick blocked, and
    // the third reaches 17 and frees it.
    if (f.droidCooldown < 18) g.globals.joystickBlocked = false;
}

void shieldBonusAt(Game& g, long long second) {
    Cockpit& f = g.window;
    // Shields of 80 or more get nothing, so the bonus lifts 79 to 99 at most and cannot pass 100.
    if (clockValue(g) != second || f.shields >= 80) return;
    f.statusLabel.caption = "Shields restored by 20 percent";
    f.shields = static_cast<std::int16_t>(f.shields + 20);
    announceShields(g, phrase::shieldsRestored);
}

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(' ');
    if (first == std::string::npos) return "";
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The closing words follow 2, 6 and 8 seconds later as steps of their own, not as waits inside
// the clock handler: the clock would stand still for them, and a new game started meanwhile
// would not count. A new game silences what is left of them.
void winTheGame(Game& g) {
    Cockpit& f = g.window;
    f.gameOver = true;
    f.gameOverLabel.Visible = true;
    const double now = g.machine.loop->timeOfDay();
    const std::uint32_t game = g.globals.gamesStarted;
    const auto say = [&g, game](double at, std::function<std::string()> words) {
        g.timers.once(at, [&g, game, words = std::move(words)] {
            if (g.globals.gamesStarted == game) skipErrors([&] { announceVoice(g, words()); });
        });
    };
    say(now + 2, [] { return std::string(phrase::congratulations); });
    // The score is read when the timer fires, not when the win is declared.
    say(now + 6, [&f] { return phrase::yourScore.with(trimmed(f.scoreLabel.caption)); });
    say(now + 8, [] { return std::string(phrase::newGameHint); });
}

void countSecond(Game& g) {
    skipErrors([&] {
        // The sum is 2 only when the draw is below 0.1, so about one second in ten repairs
        // everything.
        if (static_cast<int>(std::floor(g.rnd() * 10)) + 2 == 2) repairAllSystems(g);
    });
    skipErrors([&] { writeClock(g, clockValue(g) + 1); });
    skipErrors([&] { shieldBonusAt(g, 60); });
    skipErrors([&] { shieldBonusAt(g, 120); });
    // Winning sets gameOver, which keeps secondTick from counting again, so the win happens once.
    if (clockValue(g) >= missionSeconds) skipErrors([&] { winTheGame(g); });
}

}  // namespace

// Only sets the panel's size and place; mainTick does the flickering.
void stretchFlickerPanel(Game& g) {
    Sprite& panel = g.window.blackoutPanel;
    panel.Left = 0;
    panel.Top = 0;
    panel.Width = g.ScreenW;
    panel.Height = g.ScreenH;
}

void secondTick(Game& g) {
    Cockpit& f = g.window;
    if (f.gameOver) skipErrors([&] { clearBattleEffects(g); });
    if (g.globals.paused) return;
    skipErrors([&] { coolDroid(g); });
    if (f.electricalDamaged) skipErrors([&] { stretchFlickerPanel(g); });
    if (f.warpSecondsLeft >= 1) skipErrors([&] { stepWarp(g); });
    if (!f.gameOver) countSecond(g);
    f.heartbeatDot.Visible = !f.heartbeatDot.Visible;
}

void warningLampTick(Game& g) {
    Globals& gl = g.globals;
    Sprite& lamp = g.window.asteroidWarningLamp;
    if (gl.asteroidWarningBlinks > 0) {
        lamp.Visible = !lamp.Visible;
        gl.asteroidWarningBlinks = static_cast<std::int16_t>(gl.asteroidWarningBlinks - 1);
    }
    // Forces the lamp off when the count runs out, since an odd number of toggles could leave it
    // lit.
    if (gl.asteroidWarningBlinks < 1) lamp.Visible = false;
}

}  // namespace sc
