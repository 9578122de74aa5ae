/*
 * Binds each tick phase to the free function that carries it out. The initialiser is positional,
 * so its order must match the fields in TickPhases; most entries share a signature, and a swapped
 * pair would still compile.
 */
#include "game/TickPhases.h"

#include "game/PhaserAndDroid.h"
#include "hazards/Asteroids.h"
#include "hazards/FighterApproach.h"
#include "hazards/Fighters.h"
#include "hazards/PilotInput.h"
#include "hazards/ShipDamage.h"
#include "hazards/Starfield.h"
#include "hazards/Steering.h"
#include "weapons/TorpedoFlight.h"

namespace sc {

TickPhases TickPhases::game() {
    // The sc:: qualifier is required: inside this member function the bare names would find the
    // fields instead.
    return TickPhases{&sc::DroidLaserResolution, &sc::TieFighter,     &sc::DroidMissionStep, &sc::PhaserBlink,
                      &sc::PollJoystick,         &sc::MoveObj,        &sc::MMove,            &sc::TorpedoFlight,
                      &sc::PhaserHits,           &sc::ShipHitDamage,  &sc::EffectTimeouts,   &sc::AsteroidAppearance,
                      &sc::StarDrift,            &sc::MoveTieFighter, &sc::MoveTieFighter2,  &sc::MoveTiefighter1};
}

}  // namespace sc
