#pragma once
// Every phrase the game gives the announcer to say, letter for letter, its slips included.
#include <string>

namespace sc {

// The words are the voice's: some are spelled for how they sound ("R 2 D 2"), some keep slips the
// player has always heard ("him pulse", "down too"). Status-line captions are not here; several differ.
namespace phrase {

// Hazards coming at the ship.
inline constexpr char asteroidAhead[] = "Asteroid ahead!";
inline constexpr char deathStarAhead[] = "Death star dead ahead";
inline constexpr char deathStarDestroyed[] = "Death star destroyed";
inline constexpr char shipDestroyed[] = "This ship has been destroyed.";

// A damaged control refusing the pilot's command.
inline constexpr char gunRefused[] = "Gun control damaged";
inline constexpr char torpedoRefused[] = "Torpedo control damaged";
inline constexpr char phaserRefused[] = "Phaser control damaged";

// Warp, refuelling and the droid.
inline constexpr char noWarpNow[] = "Can not enter warp at this time";
inline constexpr char noRefuelNow[] = "Can not refuel at this time";
inline constexpr char enteringWarp[] = "Entering Warp Speed";
inline constexpr char exitingWarp[] = "Exiting Warp speed";
inline constexpr char droidNotBack[] = "R 2 D 2 is not back from his last mission.";
inline constexpr char slowingToImpulse[] = "Slowing to him pulse";
inline constexpr char approachingEarth[] = "Approaching earth";
inline constexpr char tankerLeaving[] = "Refueling ship leaving earth";
inline constexpr char refuelled[] = "Fuel and shields replenished";

// The mission clock: the shield bonus and the end of the mission.
inline constexpr char shieldsRestored[] = "Shields have been restored by twenty percent.";
inline constexpr char congratulations[] = "Congratulations, you won this conflict.";
inline constexpr char newGameHint[] = "Click, on GAME, and then click, on New, Game, to engage the enemy";

// What a hit's damage roll knocks out.
inline constexpr char environmentDamaged[] = "Environmental controls damaged";
inline constexpr char computerDamaged[] = "Computer damaged";
inline constexpr char navigationDamaged[] = "Navigation controls damaged";
inline constexpr char oxygenDown[] = "Oxygen levels down 10 percent";
inline constexpr char communicationsDamaged[] = "Communications damaged";
inline constexpr char torpedoDamaged[] = "Torpedo controls damaged";
inline constexpr char gunDamaged[] = "Gun controls damaged";
inline constexpr char phaserDamaged[] = "Phaser Control damaged";
inline constexpr char electricalDamaged[] = "Electrical system damaged";

// A second's repairs.
inline constexpr char torpedoRepaired[] = "Torpedo control repaired";
inline constexpr char computerRepaired[] = "Computer repaired";
inline constexpr char electricalRepaired[] = "Electrical system repaired";
inline constexpr char gunRepaired[] = "Gun control repaired";
inline constexpr char phaserRepaired[] = "Phaser control repaired";
inline constexpr char navigationRepaired[] = "Navigation repaired";

}  // namespace phrase

// Every fixed phrase above, for whoever has to tell the game's phrases from anything else.
inline constexpr const char* announcerPhrases[] = {
    phrase::asteroidAhead,    phrase::deathStarAhead,     phrase::deathStarDestroyed, phrase::shipDestroyed,
    phrase::gunRefused,       phrase::torpedoRefused,     phrase::phaserRefused,      phrase::noWarpNow,
    phrase::noRefuelNow,      phrase::enteringWarp,       phrase::exitingWarp,        phrase::droidNotBack,
    phrase::slowingToImpulse, phrase::approachingEarth,   phrase::tankerLeaving,      phrase::refuelled,
    phrase::shieldsRestored,  phrase::congratulations,    phrase::newGameHint,        phrase::environmentDamaged,
    phrase::computerDamaged,  phrase::navigationDamaged,  phrase::oxygenDown,         phrase::communicationsDamaged,
    phrase::torpedoDamaged,   phrase::gunDamaged,         phrase::phaserDamaged,      phrase::electricalDamaged,
    phrase::torpedoRepaired,  phrase::computerRepaired,   phrase::electricalRepaired, phrase::gunRepaired,
    phrase::phaserRepaired,   phrase::navigationRepaired,
};

// A phrase that carries a number between two fixed pieces.
struct NumberedPhrase {
    const char* before;
    const char* after;
    std::string with(const std::string& number) const { return before + number + after; }
};

namespace phrase {
inline constexpr NumberedPhrase shieldsDown{"Shields are down too  ", " percent"};  // the shields' percentage
inline constexpr NumberedPhrase yourScore{"Your score is ", "."};                   // the final score
}  // namespace phrase

inline constexpr NumberedPhrase numberedPhrases[] = {phrase::shieldsDown, phrase::yourScore};

}  // namespace sc
