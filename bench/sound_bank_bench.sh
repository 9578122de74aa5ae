#!/usr/bin/env bash
# Start-up time and resident memory added by the sound: the device and the fourteen buffers.
# usage: bench/sound_bank_bench.sh [build dir] [run dir] [samples]
# The build dir must have built spacecombat_platform; the run dir defaults to <build dir>/run
# (where the game's sounds are synthesised). Each sample is a fresh process, so the figures are
# what the game pays at start-up. Fails when the bank takes 100 ms or more, or 40 MB or more.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
run="${2:-$build/run}"
samples="${3:-7}"

exe="$build/sound_bank_startup"
c++ -std=c++20 -O2 -I"$repo" "$repo/bench/sound_bank_startup.cpp" -o "$exe" \
    "$build/libspacecombat_platform.a" "$build/libspacecombat_core.a" \
    $(pkg-config --cflags --libs sdl2 SDL2_mixer)

median() {  # column number
    printf '%s\n' "${results[@]}" | awk -v c="$1" '{ print $c }' | sort -g |
        awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
results=()
for ((i = 0; i < samples; i++)); do
    results+=("$("$exe" "$run" | grep '^device_ms')")
done
awk -v n="$samples" -v d="$(median 2)" -v b="$(median 4)" -v dm="$(median 6)" -v bm="$(median 8)" 'BEGIN {
    printf "median of %d runs: open device %.1f ms, load bank %.1f ms (target < 100); resident +%.1f MB device, +%.1f MB bank, %.1f MB in all (target < 40)\n", n, d, b, dm, bm, dm + bm
    exit (b < 100 && dm + bm < 40) ? 0 : 1
}'
