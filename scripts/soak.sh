#!/usr/bin/env bash
# Random play for TICKS main ticks (default 2 000 000, about 8.7 hours of game time) from SEED
# (default 1) on the headless runner, checking the game's invariants at every tick. By default the
# runner is the sanitizer build (build-asan/); with --plain it is an ordinary build (build-soak/),
# whose speed and memory are the game's own. Prints ticks per second, resident memory over the
# run and the peak; fails on any broken invariant or sanitizer report.
#   scripts/soak.sh [--plain] [TICKS] [SEED]
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=${SPACECOMBAT_JOBS:-2}
build=build-asan
flags=(-DSPACECOMBAT_SANITIZE=ON)
if [ "${1:-}" = "--plain" ]; then
    build=build-soak
    flags=(-DSPACECOMBAT_SANITIZE=OFF -DSPACECOMBAT_PLATFORM=OFF)
    shift
fi
ticks=${1:-2000000}
seed=${2:-1}

cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo "${flags[@]}" >/dev/null
cmake --build "$build" -j"$jobs" --target spacecombat_headless

source scripts/sanitizer-env.sh
ASAN_OPTIONS+=:detect_stack_use_after_return=1
script=$(mktemp)
trap 'rm -f "$script"' EXIT
printf 'seed %s\nsoak %s\n' "$seed" "$ticks" >"$script"
/usr/bin/time -f 'peak resident memory: %M KB, wall time %e s' "$build/spacecombat_headless" "$script"
