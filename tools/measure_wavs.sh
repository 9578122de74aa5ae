#!/usr/bin/env bash
# Peak, true peak and RMS of every WAV in a folder (the game's run folder by default),
# read back from the files as the game loads them.
# usage: tools/measure_wavs.sh [build dir] [folder]
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$repo/build}"
folder="${2:-$build/run}"
cmake --build "$build" --target wavsynth >/dev/null
shopt -s nullglob
files=("$folder"/*.wav)
[ ${#files[@]} -gt 0 ] || { echo "no WAV files in $folder" >&2; exit 1; }
"$build/tools/wavsynth/wavsynth" --measure "${files[@]}"
