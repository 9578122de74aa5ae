/*
 * Binds each phase of the tick to the function that carries it out, in a table that the main tick
 * calls through.
 */
#include "game/GameTickPhases.h"

#include "game/PhaserAndDroid.h"
#include "game/PilotInput.h"
#include "hazards/Asteroids.h"
#include "hazards/FighterApproach.h"
#include "hazards/Fighters.h"
#include "hazards/ShipDamage.h"
#include "hazards/Starfield.h"
#include "hazards/Steering.h"
#include "weapons/TorpedoFlight.h"

namespace sc {

TickPhases TickPhases::game() {
    // The entries are matched by position, so a new phase must go in the same place here as in
    // TickPhases.
    return TickPhases{&sc::resolveDroidLaser, &sc::spawnFighter,    &sc::stepDroidMission,  &sc::blinkPhaser,
                      &sc::pollJoystick,      &sc::moveAsteroids,   &sc::steerByMouse,      &sc::flyTorpedoes,
                      &sc::resolvePhaserHits, &sc::takeShipHits,    &sc::expireEffects,     &sc::bringInAsteroids,
                      &sc::driftStars,        &sc::moveLeftFighter, &sc::moveCentreFighter, &sc::moveRightFighter};
}

}  // namespace sc
