#!/usr/bin/env bash
# What an open view costs over play, without the scene's own ups and downs or the machine's:
# in one run of the game, short stretches without the view are paired with stretches with it open
# (opened again where it was found, without reading the screen), each from the same point of a new
# game and play first in every other pair, so both see the same kind of fight and the same machine
# load; the screen is read after each stretch with the view, to be sure it was open throughout.
# Prints CPU per frame (all the game's threads, at the display's 60 frames a second) for each
# pair, then the means and their ratio.
# Usage: bench/view_cost.sh [build dir] [WxH=1024x768] [pairs=8] [views="game+help game+menu
#   game+speech game+levels"]; SECONDS_EACH=3; PAUSED=1 pauses the game first (its instruments
#   still move), for the view's own cost over a still scene.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
size=${2:-1024x768}
pairs=${3:-8}
views=${4:-game+help game+menu game+speech game+levels}
each=${SECONDS_EACH:-3}
paused=${PAUSED:-}
# A paused game stays the one paused: no new game for each stretch.
# shellcheck disable=SC2034  # read by views.sh's stretch and pause_again
[ -z "$paused" ] || NEW_GAME_EACH='' KEEP_PAUSED=1
source "$(dirname "$0")/../tests/e2e/lib.sh" "$build/spacecombat" "$build/run"
source "$(dirname "$0")/views.sh"

hz=$(getconf CLK_TCK)

# The pairs of one view, in a run of its own: CPU per frame (at the display's 60 frames a
# second) without the view and with it.
pairs_of() {
  local view=$1
  sleep 3
  [ -z "$paused" ] || { xdotool key p; sleep 1; }
  open_view "$view" && close_view "$view" && pause_again "$view" || { echo "$view did not open" >&2; return 0; }
  paired_stretches "$pid" "$view" "$pairs" "$each" | awk -v hz="$hz" -v s="$each" -v head="size=$size view=$view${paused:+ paused}" '
    { printf "%s without=%.2f with=%.2f\n", head, 1000 * $1 / hz / s / 60, 1000 * $2 / hz / s / 60 }'
}

for view in $views; do
  start_display "$size"
  start_on_display "$RUN" "$WORK/game.log" env SDL_AUDIODRIVER=dummy SPACECOMBAT_SEED=7 "$GAME"
  pid=$STARTED_PID
  pairs_of "$view" | awk '
    function val(key,   i) { for (i = 1; i <= NF; i++) if (index($i, key "=") == 1) return substr($i, length(key) + 2) }
    { print; sa += val("without"); sb += val("with"); n++; head = $1 " " $2 (NF > 4 ? " " $3 : "") }
    END { if (n) printf "mean %s pairs=%d without=%.2f with=%.2f ratio=%.2f\n", head, n, sa / n, sb / n, sb / sa }'
  kill -TERM "$pid" 2>/dev/null || true
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
done
