CMakeFiles/spacecombat_core.dir/game/TickPhases.cpp.o: \
 /work/main/game/TickPhases.cpp /usr/include/stdc-predef.h \
 /work/main/game/TickPhases.h /work/main/game/PhaserAndDroid.h \
 /work/main/game/TargetDestruction.h /work/main/hazards/Asteroids.h \
 /work/main/hazards/Fighters.h /work/main/hazards/PilotInput.h \
 /work/main/hazards/ShipDamage.h /work/main/hazards/Starfield.h \
 /work/main/hazards/Steering.h
