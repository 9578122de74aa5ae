#!/usr/bin/env bash
# Whole-game CPU and memory over a stretch of play under Xvfb, and start-up to first frame,
# beside the bare-stack floor.
# Usage: bench/game_cpu.sh [build dir] [seconds] [WxH]
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-20}
size=${3:-1024x768}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$build"/run/*.wav "$work"/ 2>/dev/null || true
cd "$work"
# The game is ended by the PID it started with (sh hands its own to the game by exec), under time.
xvfb-run -a -s "-screen 0 ${size}x24" bash -c "
  SPACECOMBAT_TIMING=1 SDL_AUDIODRIVER=dummy /usr/bin/time -f 'cpu=%P user=%U sys=%S maxrss_kb=%M' \\
    sh -c 'echo \$\$ > \"$work/game.pid\"; exec \"$build/spacecombat\"' 2> '$work/err' &
  sleep $seconds
  kill -TERM \$(cat '$work/game.pid')
  wait
"
grep -E 'first frame|pictures ready|game loaded|cpu=' "$work/err"
# The floor: the bare stack (SDL2, GL, ImGui's demo window at 64 frames per second) at the same
# display size, run right after, so both figures see the same machine load.
xvfb-run -a -s "-screen 0 ${size}x24" /usr/bin/time -f 'floor cpu=%P user=%U sys=%S maxrss_kb=%M' \
  "$build/bare_scene" "$seconds" 2>&1 | grep 'floor cpu='
