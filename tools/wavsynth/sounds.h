#pragma once
#include "clip.h"

namespace wavsynth {

// Effects
Clip makeGunshot();
Clip makeExplosion();
Clip makeTorpedoLaunch();
Clip makeFighterLaser();
Clip makePhaserBeam();
Clip makeDroidChatter();

// Music, each an exact number of bars that loops without a seam
Clip makeHeroicTheme();
Clip makeCantinaSwing();

}  // namespace wavsynth
