#pragma once
// The table of tick phases every game starts with (TickPhases::game): the hazards' and weapons'
// rules, bound here, where the tick's layer can see them.
#include "state/TickPhases.h"
