#!/usr/bin/env bash
# The game beside the bare-stack floor (build/bare_scene) and two peer games, each in an Xvfb
# screen of the given size, in interleaved rounds so all of them see the same machine load.
# Per program: CPU % of one core (all its threads) over the measured stretch, frames a second
# over the same stretch (from the counts the program prints once a second; failing those, as it
# counts them at exit over its whole run), CPU per presented frame, peak resident memory, time
# from exec to first frame; then the ratios the renderer is held to.
# "game+help", "game+menu", "game+speech" and "game+levels" are the game with its Help box, Game
# menu, speech window or levels dialog opened and closed again in turn over the stretch: the view's
# figures (view_*) come from the stretches it was open, held against play's (play_*) in as many
# stretches paired with them, in the same run; an open one should cost no more than play. The peers
# (starfighter, chromium-bsu) run if installed, in their title screens, drawing the whole screen
# as the game does (without a window manager both open 800x600 windows): chromium-bsu told the
# screen's size in a configuration file of its own in a scratch home, starfighter with its window
# made the screen's size, to which it scales its picture; they print no frame count.
# Usage: bench/game_cpu.sh [build dir] [seconds=15] [WxH=1024x768] [rounds=3]
#   WARMUP=3 seconds before measuring; VIEW_EACH=3 seconds a stretch with a view or without it;
#   PROGRAMS="game game+help game+menu game+speech game+levels floor
#   starfighter chromium-bsu";
#   GAME=path runs another build of the game; GAME_ENV="VAR=value ..." is set for the game only;
#   "game-whole" in PROGRAMS is the game drawing its cockpit panels whole and blended, as before
#   they were split.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
seconds=${2:-15}
size=${3:-1024x768}
rounds=${4:-3}
warmup=${WARMUP:-3}
view_each=${VIEW_EACH:-3}
game=${GAME:-$build/spacecombat}
read -r -a game_env <<<"${GAME_ENV:-}"
programs=${PROGRAMS:-game game+help game+menu game+speech game+levels floor starfighter chromium-bsu}
# The end-to-end tests' helpers: a scratch run directory with the sounds, Xvfb, reading the screen.
source "$(dirname "$0")/../tests/e2e/lib.sh" "$game" "$build/run"
source "$(dirname "$0")/views.sh"
work=$RUN
hz=$(getconf CLK_TCK)
mkdir -p "$work/peer-home"
printf 'full_screen 1\nscreenWidth %s\nscreenHeight %s\n' "${size%x*}" "${size#*x}" >"$work/peer-home/.chromium-bsu"

command_of() {
  case $1 in
    # One seed for every run of the game: the same rocks come as close in each.
    game | game+*) echo "env SPACECOMBAT_TIMING=1 SPACECOMBAT_SEED=7 ${game_env[*]} $game" ;;
    game-whole) echo "env SPACECOMBAT_TIMING=1 SPACECOMBAT_SEED=7 SPACECOMBAT_WHOLE_PANELS=1 ${game_env[*]} $game" ;;
    floor) echo "env SPACECOMBAT_TIMING=1 $build/bare_scene 0" ;;
    starfighter) [ -x /usr/games/starfighter ] && echo "/usr/games/starfighter -noaudio" ;;
    chromium-bsu) [ -x /usr/games/chromium-bsu ] && echo "HOME=$work/peer-home /usr/games/chromium-bsu -f -na" ;;
  esac
}

# Makes the window named NAME, once it shows, the size of the whole screen.
fill_screen() {
  local w=
  for _ in $(seq 50); do
    w=$(xdotool search --name "$1" 2>/dev/null | head -1) && [ -n "$w" ] && break
    sleep 0.1
  done
  [ -n "$w" ] && xdotool windowsize "$w" "${size%x*}" "${size#*x}" windowmove "$w" 0 0
}

stop_display() {
  kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
  XVFB_PID=
}

# One program for one stretch: prints a line of key=value figures.
measure() {
  local name=$1 cmd
  cmd=$(command_of "$name") || return 0
  start_display "$size"
  local log="$work/$name.log" began
  began=$(date +%s.%N)
  : >"$log"
  # shellcheck disable=SC2086
  start_on_display "$work" "$log" env SDL_AUDIODRIVER=dummy $cmd
  local pid=$STARTED_PID
  [ "$name" != starfighter ] || fill_screen "Project: Starfighter" || echo "starfighter's window not found" >&2
  sleep "$warmup"
  local c0 x0 c1 x1 t0 t1 rss window pairs=
  if [ "$name" != "${name#game+}" ]; then
    # The game plays on its own, and what it costs changes as the fight goes (lights-out spells,
    # more fighters): a view is measured in stretches paired with stretches of play in the same
    # run, each from the same point of a new game, as long in all as the others' one stretch
    # (rounded up to whole pairs), and held against those.
    if ! { open_view "$name" && close_view "$name"; }; then
      echo "round skipped: $name did not open" >&2
      kill -KILL "$pid"
      wait "$pid" 2>/dev/null || true
      stop_display
      return 0
    fi
    pairs="$work/$name.pairs"
  fi
  c0=$(proc_ticks "$pid") x0=$(proc_ticks "$XVFB_PID") t0=$(date +%s.%N)
  if [ -n "$pairs" ]; then
    # An even number of pairs, so play comes first as often as the view does.
    local npairs=$(((seconds + view_each - 1) / view_each))
    paired_stretches "$pid" "$name" $((npairs + npairs % 2)) "$view_each" >"$pairs"
  else
    sleep "$seconds"
  fi
  c1=$(proc_ticks "$pid") x1=$(proc_ticks "$XVFB_PID") t1=$(date +%s.%N)
  rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status" 2>/dev/null || echo 0)
  window=$(xwininfo -root -tree 2>/dev/null | awk '/"[^"]*": \(/ && $0 ~ /[0-9]+x[0-9]+\+/ { for (i = 1; i <= NF; i++) if ($i ~ /^[0-9]+x[0-9]+\+/) { split($i, g, "+"); print g[1]; exit } }')
  kill -TERM "$pid" 2>/dev/null || true
  # A game waiting on a box after SIGTERM is ended after a grace period.
  for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  stop_display
  local frames secs wall counts="$work/$name.counts"
  sed -n 's/.*frames=\([0-9]*\) at wall=\([0-9.]*\).*/\1 \2/p' "$log" >"$counts"
  # The frames presented within the stretch: the first and last counts printed inside it.
  read -r frames secs < <(awk -v t0="$t0" -v t1="$t1" '$2 >= t0 && $2 <= t1 { if (!n++) { f0 = $1; w0 = $2 } f1 = $1; w1 = $2 }
      END { if (n >= 2 && w1 > w0) print f1 - f0, w1 - w0; else print "" }' "$counts") || true
  if [ -z "${frames:-}" ]; then
    frames=$(sed -n 's/.*frames=\([0-9]*\) seconds=.*/\1/p' "$log" | tail -1)
    secs=$(sed -n 's/.*frames=[0-9]* seconds=\([0-9.]*\).*/\1/p' "$log" | tail -1)
  fi
  wall=$(sed -n 's/.*first frame wall=\([0-9.]*\).*/\1/p' "$log" | tail -1)
  awk -v name="$name" -v c=$((c1 - c0)) -v x=$((x1 - x0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" -v rss="$rss" \
    -v frames="${frames:-}" -v secs="${secs:-}" -v wall="${wall:-}" -v began="$began" -v window="${window:-?}" 'BEGIN {
    cpu = 100 * c / hz / (t1 - t0)
    line = sprintf("prog=%s window=%s cpu=%.1f%% xvfb_cpu=%.1f%% maxrss_mb=%.1f", name, window, cpu,
                   100 * x / hz / (t1 - t0), rss / 1024)
    if (frames != "" && secs > 0) {
      fps = frames / secs
      line = line sprintf(" fps=%.1f cpu_ms_per_frame=%.2f", fps, 10 * cpu / fps)
    } else line = line " fps=- cpu_ms_per_frame=-"
    line = line (wall != "" ? sprintf(" first_frame_ms=%.0f", 1000 * (wall - began)) : " first_frame_ms=-")
    printf "%s", line
  }'
  # A view's own figures, from its stretches, and play's from the stretches between them.
  [ -z "$pairs" ] || paired_figures "$counts" "$pairs"
  echo
}

# " view_cpu=.. view_fps=.. view_cpu_ms_per_frame=.. play_cpu=.. play_fps=.. play_cpu_ms_per_frame=.."
# from the lines of paired_stretches in PAIRS, with the frames counted inside each stretch from
# COUNTS ("frames at_wall" lines the game printed once a second).
paired_figures() {
  awk -v hz="$hz" '
    FNR == NR { n++; f[n] = $1; w[n] = $2; next }
    # Frames and seconds between the first and last counts inside a stretch, added to FR, SC.
    function within(a, b,   i, first, last) {
      first = last = 0
      for (i = 1; i <= n; i++) if (w[i] >= a && w[i] <= b) { if (!first) first = i; last = i }
      if (first && last > first) { FR += f[last] - f[first]; SC += w[last] - w[first] }
    }
    function side(name, ticks, length_, frames, secs,   cpu, fps) {
      cpu = 100 * ticks / hz / length_
      fps = secs > 0 ? frames / secs : 60
      return sprintf(" %s_cpu=%.1f%% %s_fps=%.1f %s_cpu_ms_per_frame=%.2f", name, cpu, name, fps, name, 10 * cpu / fps)
    }
    {
      pt += $1; vt += $2; pl += $4 - $3; vl += $6 - $5
      FR = SC = 0; within($3, $4); pf += FR; ps += SC
      FR = SC = 0; within($5, $6); vf += FR; vs += SC
    }
    END { if (pl > 0 && vl > 0) printf "%s%s", side("view", vt, vl, vf, vs), side("play", pt, pl, pf, ps) }' "$1" "$2"
}

results="$work/results"
for round in $(seq "$rounds"); do
  for name in $programs; do
    line=$(measure "$name")
    [ -n "$line" ] || continue
    echo "round=$round size=$size $line"
    echo "$line" >>"$results"
  done
done

# Means over the rounds, then the ratios.
awk -v size="$size" '
  function val(s, key,   i, v) {
    for (i = 1; i <= NF; i++) if (index($i, key "=") == 1) { v = substr($i, length(key) + 2); return v ~ /^[0-9.]+/ ? v + 0 : "" }
    return ""
  }
  {
    split($1, p, "="); n = p[2]; names[n] = 1; count[n]++
    split("cpu fps cpu_ms_per_frame maxrss_mb first_frame_ms view_cpu_ms_per_frame play_cpu_ms_per_frame view_fps", keys, " ")
    for (k in keys) {
      v = val($0, keys[k])
      if (v != "") { sum[n, keys[k]] += v; seen[n, keys[k]]++ }
    }
  }
  function mean(n, key) { return seen[n, key] ? sum[n, key] / seen[n, key] : "" }
  function show(v, fmt) { return v == "" ? "-" : sprintf(fmt, v) }
  END {
    for (n in names)
      printf "mean size=%s prog=%s rounds=%d cpu=%s%% fps=%s cpu_ms_per_frame=%s maxrss_mb=%s first_frame_ms=%s\n", size, n,
        count[n], show(mean(n, "cpu"), "%.1f"), show(mean(n, "fps"), "%.1f"), show(mean(n, "cpu_ms_per_frame"), "%.2f"),
        show(mean(n, "maxrss_mb"), "%.1f"), show(mean(n, "first_frame_ms"), "%.0f")
    g = mean("game", "cpu_ms_per_frame"); f = mean("floor", "cpu_ms_per_frame")
    if (g != "" && f != "") {
      printf "ratio size=%s game/floor cpu_per_frame=%.2f (target <= 1.25)\n", size, g / f
      printf "ratio size=%s game-floor maxrss_mb=%+.1f (target <= 60)\n", size, mean("game", "maxrss_mb") - mean("floor", "maxrss_mb")
      printf "ratio size=%s game-floor first_frame_ms=%+.0f (target <= 150)\n", size, mean("game", "first_frame_ms") - mean("floor", "first_frame_ms")
    }
    for (n in names) {
      v = mean(n, "view_cpu_ms_per_frame"); pl = mean(n, "play_cpu_ms_per_frame")
      if (n ~ /^game\+/ && v != "" && pl != "")
        printf "ratio size=%s %s/play cpu_per_frame=%.2f (%.2f / %.2f ms, %.1f frames a second with it open; target <= 1)\n",
          size, substr(n, 6), v / pl, v, pl, mean(n, "view_fps")
    }
    s = mean("starfighter", "cpu")
    if (s != "" && mean("game", "cpu") != "") printf "ratio size=%s game/starfighter cpu=%.2f (target < 1)\n", size, mean("game", "cpu") / s
  }' "$results" | sort
