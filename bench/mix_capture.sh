#!/usr/bin/env bash
# Levels of what the player hears: a minute of real play at the default levels with the
# theme on, captured from the game's sound device, and the announcer's voice at volume
# 100 from the voice's own device. Both go through SDL's disk driver into raw files.
# usage: bench/mix_capture.sh [build dir] [seconds]
# Needs spacecombat and wavsynth built in the build dir, Xvfb and xdotool.
set -euo pipefail
repo="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$repo/build}" && pwd)"
seconds="${2:-60}"
meter="$build/tools/wavsynth/wavsynth"
source "$repo/tests/e2e/lib.sh" "$build/spacecombat" "$build/run"

# Default levels and the theme on; the announcements off, or the voice would open its own
# device on the same capture file.
printf '%s\r\n' TRUE TRUE FALSE FALSE FALSE FALSE FALSE FALSE FALSE FALSE "" 0 0 FALSE 0 0 0 0 0 0 0 0 0 \
    >"$RUN/ShipSettings.txt"
start_display 1024x768
start_game SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/mix.raw"
play_for "$seconds"
stop_game TERM || true
echo "play capture, ${seconds} s, 44100 Hz stereo:"
"$meter" --measure-raw 44100 2 "$WORK/mix.raw"

exe="$build/voice_level"
c++ -std=c++20 -O2 -I"$repo" "$repo/bench/voice_level.cpp" -o "$exe" \
    "$build/libspacecombat_platform.a" "$build/libspacecombat_core.a" \
    $(pkg-config --cflags --libs sdl2 espeak-ng) -pthread
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE="$WORK/voice.raw" "$exe"
echo "announcer at volume 100, 22050 Hz mono:"
"$meter" --measure-raw 22050 1 "$WORK/voice.raw"
