# The folders are layers, and an include may only go down: a file includes its own folder or a
# folder of a lower layer, never a higher one nor a neighbour on its own layer. Each line of
# `layers` is one layer, lowest first. Run with -DROOT=<source dir>.
cmake_minimum_required(VERSION 3.25)
set(layers
  "state"                                      # the game's state, rules' constants, machine interfaces
  "audio speech"                               # the sound bank and the announcer
  "weapons"                                    # the player's weapons and ship systems
  "hazards"                                    # asteroids, fighters, strikes on the ship, steering
  "game"                                       # the ticks, start-up, new games, menus and input
  "desktop"                                    # what the adapters share with the desktop app
  "audio/adapter speech/adapter hazards/adapter headless"  # the machine, real or virtual
  "platform tests/fakes"                       # the desktop app; the tests' fake machine
  "tools/headless tools/iconpng tools/wavsynth bench tests/core tests/adapter tests/fuzz")

# The layer and folder of a path relative to ROOT; the longest folder that matches wins.
function(place path out_layer out_folder)
  set(best_layer -1)
  set(best_folder "")
  set(index 0)
  foreach(layer IN LISTS layers)
    string(REPLACE " " ";" folders "${layer}")
    foreach(folder IN LISTS folders)
      string(LENGTH "${folder}" n)
      string(LENGTH "${best_folder}" best)
      if(path MATCHES "^${folder}/[^/]+$" AND n GREATER best)
        set(best_layer ${index})
        set(best_folder ${folder})
      endif()
    endforeach()
    math(EXPR index "${index} + 1")
  endforeach()
  set(${out_layer} ${best_layer} PARENT_SCOPE)
  set(${out_folder} "${best_folder}" PARENT_SCOPE)
endfunction()

set(problems "")
file(GLOB_RECURSE sources RELATIVE ${ROOT} ${ROOT}/*.cpp ${ROOT}/*.h)
foreach(source IN LISTS sources)
  if(source MATCHES "^build")
    continue()
  endif()
  place("${source}" from_layer from_folder)
  if(from_layer LESS 0)
    continue()
  endif()
  file(STRINGS ${ROOT}/${source} includes REGEX "^#include \"[^\"]+\"")
  foreach(line IN LISTS includes)
    string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" target "${line}")
    place("${target}" to_layer to_folder)
    if(to_layer LESS 0 OR to_folder STREQUAL from_folder)
      continue()
    endif()
    if(to_layer GREATER from_layer)
      string(APPEND problems "  ${source} includes ${target}: up from ${from_folder} to ${to_folder}\n")
    elseif(to_layer EQUAL from_layer)
      string(APPEND problems "  ${source} includes ${target}: across from ${from_folder} to ${to_folder} on one layer\n")
    endif()
  endforeach()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes that go the wrong way between the layers:\n${problems}")
endif()
message(STATUS "Every include goes down the layers")
