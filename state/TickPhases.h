#pragma once
// The phases the main tick calls, by name. The tick reads like the table it implements; tests
// replace entries to observe the order.
namespace sc {

struct Game;

struct TickPhases {
    void (*DroidLaserResolution)(Game&);
    void (*spawnFighter)(Game&);
    void (*DroidMissionStep)(Game&);
    void (*PhaserBlink)(Game&);
    void (*pollJoystick)(Game&);
    void (*moveAsteroids)(Game&);
    void (*steerByMouse)(Game&);
    void (*TorpedoFlight)(Game&);
    void (*PhaserHits)(Game&);
    // Returns true when the ship was destroyed: the tick stops at once.
    bool (*ShipHitDamage)(Game&);
    void (*EffectTimeouts)(Game&);
    void (*AsteroidAppearance)(Game&);
    void (*StarDrift)(Game&);
    void (*moveLeftFighter)(Game&, int);
    void (*moveCentreFighter)(Game&, int);
    void (*moveRightFighter)(Game&, int);

    static TickPhases game();
};

}  // namespace sc
