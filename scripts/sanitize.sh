#!/usr/bin/env bash
# Builds the core, the headless runner, the adapter tests and the sound synthesiser with the address
# and undefined-behaviour sanitizers into build-asan/, then runs their tests there: any report, or a
# leak from our own code, fails the test it came from.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SPACECOMBAT_JOBS:-2}

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DSPACECOMBAT_SANITIZE=ON >/dev/null
targets=(core_tests spacecombat_headless)
if grep -q '^SPACECOMBAT_PLATFORM:BOOL=ON' build-asan/CMakeCache.txt; then targets+=(adapter_tests game_assets); fi
if [ -f tools/wavsynth/CMakeLists.txt ]; then targets+=(wavsynth_tests game_sounds); fi
cmake --build build-asan -j"$jobs" --target "${targets[@]}"

# A report stops the test.
source scripts/sanitizer-env.sh
ASAN_OPTIONS+=:detect_stack_use_after_return=1:strict_init_order=1:check_initialization_order=1
cd build-asan
ctest --output-on-failure --timeout 600 -j"$jobs" -L '^(core|adapter|replay|wavsynth)$' "$@"
