#pragma once
// State that wrongly reaches up to the tick.
#include "game/Tick.h"
