#pragma once
namespace sc {
struct Game;
void DroidLaserResolution(Game& g);
void DroidMissionStep(Game& g);
void PhaserBlink(Game& g);
void PhaserHits(Game& g);
}  // namespace sc
