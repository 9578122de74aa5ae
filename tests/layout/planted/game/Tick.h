#pragma once
// A tick, which may see the state below it.
#include "state/Scoreboard.h"
