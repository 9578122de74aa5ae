# The platform side: SDL2 window and input, OpenGL 3 + ImGui drawing, SDL_mixer, espeak-ng, SVG.
find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
find_package(OpenGL REQUIRED)
find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(IMGUI REQUIRED IMPORTED_TARGET imgui)
pkg_check_modules(RSVG REQUIRED IMPORTED_TARGET librsvg-2.0 cairo)
pkg_check_modules(ESPEAK REQUIRED IMPORTED_TARGET espeak-ng)
pkg_check_modules(X11 REQUIRED IMPORTED_TARGET x11 xfixes)
pkg_check_modules(POCKETSPHINX pocketsphinx)

file(GLOB PLATFORM_SOURCES CONFIGURE_DEPENDS
     ${CMAKE_SOURCE_DIR}/platform/*.cpp
     ${CMAKE_SOURCE_DIR}/desktop/*.cpp
     ${CMAKE_SOURCE_DIR}/hazards/adapter/*.cpp
     ${CMAKE_SOURCE_DIR}/audio/adapter/*.cpp
     ${CMAKE_SOURCE_DIR}/speech/adapter/*.cpp)
list(REMOVE_ITEM PLATFORM_SOURCES ${CMAKE_SOURCE_DIR}/platform/main.cpp)
add_library(spacecombat_platform STATIC ${PLATFORM_SOURCES})
target_link_libraries(spacecombat_platform PUBLIC spacecombat_core spacecombat_headless_machine
    SDL2::SDL2 SDL2_mixer::SDL2_mixer OpenGL::GL Threads::Threads
    PkgConfig::IMGUI PkgConfig::RSVG PkgConfig::ESPEAK PkgConfig::X11 ${CMAKE_DL_LIBS})
if(POCKETSPHINX_FOUND)
  # Its pkg-config names an include folder the Debian package does not ship; keep those that exist.
  foreach(dir ${POCKETSPHINX_INCLUDE_DIRS})
    if(EXISTS ${dir})
      target_include_directories(spacecombat_platform PUBLIC ${dir})
    endif()
  endforeach()
  target_link_libraries(spacecombat_platform PUBLIC ${POCKETSPHINX_LINK_LIBRARIES})
  target_compile_definitions(spacecombat_platform PUBLIC SPACECOMBAT_HAVE_POCKETSPHINX=1)
endif()

add_executable(spacecombat platform/main.cpp)
target_link_libraries(spacecombat PRIVATE spacecombat_platform)
set_target_properties(spacecombat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
if(TARGET game_sounds)
  add_dependencies(spacecombat game_sounds)
endif()

file(GLOB ADAPTER_TEST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/adapter/*.cpp)
if(ADAPTER_TEST_SOURCES)
  add_executable(adapter_tests ${ADAPTER_TEST_SOURCES})
  target_link_libraries(adapter_tests PRIVATE spacecombat_platform spacecombat_fakes GTest::gtest_main)
  gtest_discover_tests(adapter_tests DISCOVERY_TIMEOUT 60
      PROPERTIES TIMEOUT 120 LABELS adapter ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen")
endif()

# End-to-end: the real game under Xvfb, one script per test.
file(GLOB E2E_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/e2e/test_*.sh)
foreach(script ${E2E_SCRIPTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME e2e_${name} COMMAND bash ${script} $<TARGET_FILE:spacecombat> ${CMAKE_BINARY_DIR}/run)
  set_tests_properties(e2e_${name} PROPERTIES TIMEOUT 180 LABELS e2e RUN_SERIAL TRUE)
endforeach()

# Pictures travel with the executable; sounds are generated into the run directory.
add_custom_target(game_assets ALL
    COMMAND ${CMAKE_COMMAND} -E copy_directory ${CMAKE_SOURCE_DIR}/assets ${CMAKE_BINARY_DIR}/assets
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/run)
add_dependencies(spacecombat game_assets)
if(TARGET adapter_tests)
  add_dependencies(adapter_tests game_assets)
endif()

# The bare-stack floor the game's whole-CPU figure is compared with (bench/game_cpu.sh).
add_executable(bare_scene ${CMAKE_SOURCE_DIR}/bench/bare_scene.cpp)
target_link_libraries(bare_scene PRIVATE SDL2::SDL2 OpenGL::GL PkgConfig::IMGUI)

# Benchmarks that need the real libraries.
find_package(benchmark QUIET)
if(benchmark_FOUND)
  add_executable(speech_latency_bench ${CMAKE_SOURCE_DIR}/bench/speech_latency.cpp)
  target_link_libraries(speech_latency_bench PRIVATE spacecombat_platform spacecombat_fakes benchmark::benchmark_main)
  add_executable(speech_rate_change_bench ${CMAKE_SOURCE_DIR}/bench/speech_rate_change.cpp)
  target_link_libraries(speech_rate_change_bench PRIVATE spacecombat_platform spacecombat_fakes benchmark::benchmark_main)
endif()

include(cmake/Install.cmake)
