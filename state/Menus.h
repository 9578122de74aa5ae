#pragma once
// The names of the game window's menu items.
namespace sc {

// Every item of the game window's menu bar.
enum class MenuId {
    exitGame,
    newGame,
    useMouse,
    useJoystick,
    music,
    noAsteroids,
    fakeAsteroids,
    noFighters,
    fakeFighters,
    voice,
    announceAsteroids,
    announceFighters,
    announceShields,
    announceDamage,
    pause,
    speechSetup,
    setVolumes,
    help
};

}  // namespace sc
