# libFuzzer targets (clang only) for every reader of a file a player or another program may have
# written. Configure with -DSPACECOMBAT_FUZZ=ON; scripts/fuzz.sh builds and runs them.
option(SPACECOMBAT_FUZZ "Build the libFuzzer targets (needs clang)" OFF)
if(NOT SPACECOMBAT_FUZZ)
  return()
endif()

# The code under test is instrumented for coverage and the sanitizers; only the targets link libFuzzer.
set(FUZZ_INSTRUMENT -fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined
    -fno-omit-frame-pointer -gline-tables-only)
add_library(spacecombat_fuzz_core STATIC ${CORE_SOURCES} ${HEADLESS_LIBRARY_SOURCES} ${FAKE_SOURCES}
    ${CMAKE_SOURCE_DIR}/tests/fuzz/FuzzSupport.cpp)
target_include_directories(spacecombat_fuzz_core PUBLIC ${CMAKE_SOURCE_DIR})
target_compile_options(spacecombat_fuzz_core PRIVATE ${FUZZ_INSTRUMENT})

find_package(SDL2 CONFIG REQUIRED)
find_package(SDL2_mixer CONFIG REQUIRED)
add_library(spacecombat_fuzz_wav STATIC
    ${CMAKE_SOURCE_DIR}/audio/adapter/WavCheck.cpp ${CMAKE_SOURCE_DIR}/audio/adapter/MixerSoundDevice.cpp
    ${CMAKE_SOURCE_DIR}/desktop/Assets.cpp ${CMAKE_SOURCE_DIR}/desktop/AudioStreamLabels.cpp)
target_link_libraries(spacecombat_fuzz_wav PUBLIC spacecombat_fuzz_core SDL2::SDL2 SDL2_mixer::SDL2_mixer)
target_compile_options(spacecombat_fuzz_wav PRIVATE ${FUZZ_INSTRUMENT})

set(FUZZ_TARGETS)
file(GLOB FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/fuzz/*_fuzz.cpp)
foreach(src ${FUZZ_SOURCES})
  get_filename_component(name ${src} NAME_WE)
  add_executable(${name} ${src})
  target_compile_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
      -fno-omit-frame-pointer -gline-tables-only)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer,address,undefined)
  if(name STREQUAL "wav_fuzz")
    target_link_libraries(${name} PRIVATE spacecombat_fuzz_wav)
  else()
    target_link_libraries(${name} PRIVATE spacecombat_fuzz_core)
  endif()
  list(APPEND FUZZ_TARGETS ${name})
endforeach()
add_custom_target(fuzz_targets DEPENDS ${FUZZ_TARGETS})
