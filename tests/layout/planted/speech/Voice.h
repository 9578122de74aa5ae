#pragma once
// A voice that wrongly reaches across to the mixer on its own layer.
#include "audio/Mixer.h"
#include "state/Scoreboard.h"
