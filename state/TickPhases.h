#pragma once
// The phases the main tick calls, by name. The tick reads like the table it implements; tests
// replace entries to observe the order.
namespace sc {

struct Game;

struct TickPhases {
    void (*resolveDroidLaser)(Game&);
    void (*spawnFighter)(Game&);
    void (*stepDroidMission)(Game&);
    void (*blinkPhaser)(Game&);
    void (*pollJoystick)(Game&);
    void (*moveAsteroids)(Game&);
    void (*steerByMouse)(Game&);
    void (*flyTorpedoes)(Game&);
    void (*resolvePhaserHits)(Game&);
    // Returns true when the ship was destroyed: the tick stops at once.
    bool (*takeShipHits)(Game&);
    void (*expireEffects)(Game&);
    void (*bringInAsteroids)(Game&);
    void (*driftStars)(Game&);
    void (*moveLeftFighter)(Game&, int);
    void (*moveCentreFighter)(Game&, int);
    void (*moveRightFighter)(Game&, int);

    static TickPhases game();
};

}  // namespace sc
