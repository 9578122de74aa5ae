
# Consider dependencies only in project.
set(CMAKE_DEPENDS_IN_PROJECT_ONLY OFF)

# The set of languages for which implicit dependencies are needed:
set(CMAKE_DEPENDS_LANGUAGES
  )

# The set of dependency files which are needed:
set(CMAKE_DEPENDS_DEPENDENCY_FILES
  "/work/main/audio/LevelsDialog.cpp" "CMakeFiles/spacecombat_core.dir/audio/LevelsDialog.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/audio/LevelsDialog.cpp.o.d"
  "/work/main/audio/ScalePicture.cpp" "CMakeFiles/spacecombat_core.dir/audio/ScalePicture.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/audio/ScalePicture.cpp.o.d"
  "/work/main/audio/SoundBank.cpp" "CMakeFiles/spacecombat_core.dir/audio/SoundBank.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/audio/SoundBank.cpp.o.d"
  "/work/main/game/AtomicFile.cpp" "CMakeFiles/spacecombat_core.dir/game/AtomicFile.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/AtomicFile.cpp.o.d"
  "/work/main/game/Form1.cpp" "CMakeFiles/spacecombat_core.dir/game/Form1.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/Form1.cpp.o.d"
  "/work/main/game/MainTick.cpp" "CMakeFiles/spacecombat_core.dir/game/MainTick.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/MainTick.cpp.o.d"
  "/work/main/game/NewGame.cpp" "CMakeFiles/spacecombat_core.dir/game/NewGame.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/NewGame.cpp.o.d"
  "/work/main/game/PhaserAndDroid.cpp" "CMakeFiles/spacecombat_core.dir/game/PhaserAndDroid.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/PhaserAndDroid.cpp.o.d"
  "/work/main/game/ScoreText.cpp" "CMakeFiles/spacecombat_core.dir/game/ScoreText.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/ScoreText.cpp.o.d"
  "/work/main/game/SettingsFile.cpp" "CMakeFiles/spacecombat_core.dir/game/SettingsFile.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/SettingsFile.cpp.o.d"
  "/work/main/game/Startup.cpp" "CMakeFiles/spacecombat_core.dir/game/Startup.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/Startup.cpp.o.d"
  "/work/main/game/TargetDestruction.cpp" "CMakeFiles/spacecombat_core.dir/game/TargetDestruction.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/TargetDestruction.cpp.o.d"
  "/work/main/game/TickPhases.cpp" "CMakeFiles/spacecombat_core.dir/game/TickPhases.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/TickPhases.cpp.o.d"
  "/work/main/game/Timers.cpp" "CMakeFiles/spacecombat_core.dir/game/Timers.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/game/Timers.cpp.o.d"
  "/work/main/hazards/Asteroids.cpp" "CMakeFiles/spacecombat_core.dir/hazards/Asteroids.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/hazards/Asteroids.cpp.o.d"
  "/work/main/hazards/Fighters.cpp" "CMakeFiles/spacecombat_core.dir/hazards/Fighters.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/hazards/Fighters.cpp.o.d"
  "/work/main/hazards/PilotInput.cpp" "CMakeFiles/spacecombat_core.dir/hazards/PilotInput.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/hazards/PilotInput.cpp.o.d"
  "/work/main/hazards/ShipDamage.cpp" "CMakeFiles/spacecombat_core.dir/hazards/ShipDamage.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/hazards/ShipDamage.cpp.o.d"
  "/work/main/hazards/Starfield.cpp" "CMakeFiles/spacecombat_core.dir/hazards/Starfield.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/hazards/Starfield.cpp.o.d"
  "/work/main/hazards/Steering.cpp" "CMakeFiles/spacecombat_core.dir/hazards/Steering.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/hazards/Steering.cpp.o.d"
  "/work/main/speech/SpeechWindow.cpp" "CMakeFiles/spacecombat_core.dir/speech/SpeechWindow.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/speech/SpeechWindow.cpp.o.d"
  "/work/main/weapons/Commands.cpp" "CMakeFiles/spacecombat_core.dir/weapons/Commands.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/weapons/Commands.cpp.o.d"
  "/work/main/weapons/MissionClock.cpp" "CMakeFiles/spacecombat_core.dir/weapons/MissionClock.cpp.o" "gcc" "CMakeFiles/spacecombat_core.dir/weapons/MissionClock.cpp.o.d"
  )

# Targets to which this target links.
set(CMAKE_TARGET_LINKED_INFO_FILES
  )

# Fortran module output directory.
set(CMAKE_Fortran_TARGET_MODULE_DIR "")
