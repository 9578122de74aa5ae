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
    return TickPhases{&sc::DroidLaserResolution,
                      &sc::spawnFighter,
                      &sc::DroidMissionStep,
                      &sc::PhaserBlink,
                      &sc::pollJoystick,
                      &sc::moveAsteroids,
                      &sc::steerByMouse,
                      &sc::TorpedoFlight,
                      &sc::PhaserHits,
                      &sc::ShipHitDamage,
                      &sc::EffectTimeouts,
                      &sc::AsteroidAppearance,
                      &sc::StarDrift,
                      &sc::moveLeftFighter,
                      &sc::moveCentreFighter,
                      &sc::moveRightFighter};
}

}  // namespace sc
