#!/usr/bin/env bash
# What an open view costs over play, counted in instructions rather than timed: on this kind of
# machine the CPU time of one stretch of play spreads by a tenth or more from the next, which
# hides what a view adds. The game runs under callgrind, paused (the scene is still; the cockpit's
# instruments move), and each stretch's instructions are counted per frame drawn: the main
# thread's frame (building it, handing it to GL, the swap) plus the software rasteriser's
# threads, leaving out the sound thread and the timers, whose work goes by the second and would
# weigh twelve times too much at the few frames a second the game draws under callgrind. A
# stretch of play comes before and after each view's, and each view's is held against the mean
# of the two; a view seen closed after its stretch, or play seen with a view open, is reported
# and not counted. Needs valgrind (apt-get install valgrind), which the project's scripts do not
# install.
# Usage: bench/view_instructions.sh [build dir] [WxH=1920x1080] [views="game+help game+menu
#   game+speech game+levels"]; SECONDS_EACH=20 (about five frames a second are drawn); WARMUP=60
#   seconds after the first frame.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
size=${2:-1920x1080}
views=${3:-game+help game+menu game+speech game+levels}
each=${SECONDS_EACH:-20}
if ! command -v valgrind >/dev/null || ! command -v callgrind_annotate >/dev/null; then
  echo "needs valgrind (apt-get install valgrind)" >&2
  exit 2
fi
source "$(dirname "$0")/../tests/e2e/lib.sh" "$build/spacecombat" "$build/run"
source "$(dirname "$0")/views.sh"
# Slow under callgrind: a view is given longer to show, to be kept as a still copy, and to go.
VIEW_SETTLE=3 CLOSE_SETTLE=3
# Views that resume the game as they close pause it again.
# shellcheck disable=SC2034  # read by views.sh's pause_again
KEEP_PAUSED=1
out=$WORK/callgrind
mkdir -p "$out"
# shellcheck disable=SC2034  # read by lib.sh's launch_game
GAME_WRAPPER=(valgrind --tool=callgrind --smc-check=all-non-file --separate-threads=yes --dump-line=no
  --dump-instr=no "--callgrind-out-file=$out/cg")

# Instructions per frame in the dump named NAME: "frames instructions".
per_frame() {
  local part frames=0 total=0 f t
  part=$(grep -l "^desc: Trigger: dump $1\$" "$out"/cg.*-01 | head -1)
  part=${part%-01}
  for f in "$part"-*; do
    if [ "$f" = "$part-01" ]; then
      # The main thread: its frames, inclusive of all they call.
      read -r t frames < <(callgrind_annotate --inclusive=yes --threshold=100 "$f" 2>/dev/null | tr -d , |
        awk '/SdlApp::drawFrame\(\)/ && !/=>/ && !ir { ir = $1 } /=> .*SdlApp::drawFrame\(\) \(/ { n = $NF; gsub(/[()x]/, "", n) }
          END { print ir + 0, n + 0 }')
    elif [ "$(callgrind_annotate --inclusive=yes --threshold=100 "$f" 2>/dev/null | grep -c '(100.0%).*\(_dri\.so\|libgallium\)')" -gt 0 ]; then
      # A thread of the software rasteriser.
      t=$(sed -n 's/^totals: //p' "$f")
    else
      continue
    fi
    total=$((total + t))
  done
  echo "$frames $total"
}

# Counts a stretch of EACH seconds as dump NAME.
count_stretch() {
  callgrind_control -z "$GAME_PID" >/dev/null 2>&1
  sleep "$each"
  callgrind_control -d "$1" "$GAME_PID" >/dev/null 2>&1
}

start_display "$size"
start_game SPACECOMBAT_SEED=7
xdotool mousemove "$(( ${SCREEN%x*} / 2 ))" "$(( ${SCREEN#*x} / 2 ))" key p
# The pictures not needed for the first frame are still being made for a minute under callgrind.
sleep "${WARMUP:-60}"
counted=(play0)
count_stretch play0
k=0
for view in $views; do
  k=$((k + 1))
  if open_view "$view" && sleep "$VIEW_SETTLE" && view_shows "$view"; then
    count_stretch "$view"
    view_shows "$view" && counted+=("$view") || echo "$view was not open throughout its stretch: left out" >&2
  else
    echo "$view did not open: left out" >&2
  fi
  sleep "$VIEW_SETTLE"
  if view_closed "$view"; then
    count_stretch "play$k"
    counted+=("play$k")
  else
    echo "$view would not close: play after it left out" >&2
  fi
done
stop_game TERM || true

declare -A frames instr
for name in "${counted[@]}"; do
  read -r "frames[$name]" "instr[$name]" < <(per_frame "$name")
  printf "size=%s %s frames=%d instructions_per_frame=%.0f\n" "$size" "$name" "${frames[$name]}" \
    "$(bc -l <<<"${instr[$name]} / ${frames[$name]}")"
done
k=0
for view in $views; do
  k=$((k + 1))
  [ -n "${frames[$view]:-}" ] || continue
  # Against the stretches of play on either side of it that were counted.
  plays=()
  for p in "play$((k - 1))" "play$k"; do
    [ -n "${frames[$p]:-}" ] || continue
    # A stretch a tenth dearer than the first ran unpaused: the check after a view that resumes
    # the game looks for a still playfield, which a damaged cockpit's flicker can fool.
    if [ "$(bc -l <<<"${instr[$p]} / ${frames[$p]} > 1.1 * ${instr[play0]} / ${frames[play0]}")" = 1 ]; then
      echo "$p ran a tenth dearer than play0, as if unpaused: left out of $view's ratio" >&2
      continue
    fi
    plays+=("${instr[$p]} / ${frames[$p]}")
  done
  [ ${#plays[@]} -gt 0 ] || continue
  play_mean="($(IFS=+; echo "${plays[*]}")) / ${#plays[@]}"
  printf "size=%s view=%s ratio=%.3f\n" "$size" "$view" "$(bc -l <<<"(${instr[$view]} / ${frames[$view]}) / ($play_mean)")"
done
