#pragma once
// The phases the main tick calls, by name. The tick reads like the table it implements; tests
// replace entries to observe the order.
namespace sc {

struct Game;

struct TickPhases {
    void (*DroidLaserResolution)(Game&);
    void (*TieFighter)(Game&);
    void (*DroidMissionStep)(Game&);
    void (*PhaserBlink)(Game&);
    void (*PollJoystick)(Game&);
    void (*MoveObj)(Game&);
    void (*MMove)(Game&);
    void (*TorpedoFlight)(Game&);
    void (*PhaserHits)(Game&);
    // Returns true when the ship was destroyed: the tick stops at once.
    bool (*ShipHitDamage)(Game&);
    void (*EffectTimeouts)(Game&);
    void (*AsteroidAppearance)(Game&);
    void (*StarDrift)(Game&);
    void (*MoveTieFighter)(Game&, int);
    void (*MoveTieFighter2)(Game&, int);
    void (*MoveTiefighter1)(Game&, int);

    static TickPhases game();
};

}  // namespace sc
