#!/usr/bin/env bash
# What an open view costs over play, without the scene's own ups and downs: the game is paused
# (the instruments still move), and in one run stretches without the view alternate with
# stretches with it open, so both see the same scene and the same machine load.
# Prints CPU per frame (all the game's threads, at the display's 60 frames a second) for each
# pair, then the means and their ratio.
# Usage: bench/view_cost.sh [build dir] [WxH=1024x768] [pairs=4] [views="game+help game+menu
#   game+speech game+levels"]; SECONDS_EACH=5.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
size=${2:-1024x768}
pairs=${3:-4}
views=${4:-game+help game+menu game+speech game+levels}
each=${SECONDS_EACH:-5}
source "$(dirname "$0")/../tests/e2e/lib.sh" "$build/spacecombat" "$build/run"
source "$(dirname "$0")/views.sh"

ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }
hz=$(getconf CLK_TCK)
# Milliseconds of CPU per frame over one stretch.
stretch() {
  local c0 c1
  c0=$(ticks "$1")
  sleep "$each"
  c1=$(ticks "$1")
  awk -v c=$((c1 - c0)) -v hz="$hz" -v s="$each" 'BEGIN { printf "%.2f", 1000 * c / hz / s / 60 }'
}

for view in $views; do
  start_display "$size"
  (cd "$RUN" && exec env SDL_AUDIODRIVER=dummy SPACECOMBAT_SEED=7 "$GAME") >"$WORK/game.log" 2>&1 &
  pid=$!
  sleep 3
  xdotool key p
  sleep 1
  for _ in $(seq "$pairs"); do
    without=$(stretch "$pid")
    open_view "$view" || { echo "$view did not open" >&2; break; }
    sleep 1
    with=$(stretch "$pid")
    close_view "$view"
    echo "size=$size view=$view without=$without with=$with"
  done | awk '{ print; split($3, a, "="); split($4, b, "="); sa += a[2]; sb += b[2]; n++ }
    END { if (n) printf "mean size=%s %s pairs=%d without=%.2f with=%.2f ratio=%.2f\n", substr($1, 6), $2, n, sa / n, sb / n, sb / sa }'
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
done
