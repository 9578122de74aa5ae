#!/usr/bin/env bash
# The game beside the bare-stack floor (build/bare_scene) and two peer games, in interleaved rounds
# in an Xvfb screen of the given size, so all of them see the same machine load: CPU per frame,
# frames a second, the frame interval's 99th percentile, peak memory, time to first frame.
# The game plays the replays in bench/scripts: "play" is play.script's fight; help, menu, speech
# and levels are the same fight with that view opened before counting starts, each held against
# play; "quiet" replays quiet.script, held against "live": the game started as a player starts it,
# from the same seed, left alone as long and ended by SIGTERM. The game's figures are its own
# (SPACECOMBAT_TIMING, counted from `settle` seconds after its first frame); the floor's and the
# peers' are read from /proc over the same stretch. The peers (starfighter, chromium-bsu), if installed, sit
# in their title screens drawing the whole screen: chromium-bsu told the size in a configuration
# file in a scratch home, starfighter's window made the screen's size (it scales its picture).
# Usage: bench/game_cpu.sh [build dir] [WxH=1024x768] [rounds=2]; PROGRAMS picks from
#   "play help menu speech levels quiet live floor starfighter chromium-bsu"; GAME=path runs
#   another build of the game.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
size=${2:-1024x768}
rounds=${3:-2}
programs=${PROGRAMS:-play help menu speech levels quiet live floor starfighter chromium-bsu}
scripts=$(cd "$(dirname "$0")/scripts" && pwd)
source "$(dirname "$0")/../tests/e2e/lib.sh" "${GAME:-$build/spacecombat}" "$build/run"
# Past the pictures made after the first frame, and past the views' opening in their scripts.
settle=4
length=$(awk '$1 == "run" { t = $2 } END { print t }' "$scripts/quiet.script")
seed=$(awk '$1 == "seed" { print $2 }' "$scripts/quiet.script")
hz=$(getconf CLK_TCK)
mkdir -p "$WORK/home"
printf 'full_screen 1\nscreenWidth %s\nscreenHeight %s\n' "${size%x*}" "${size#*x}" >"$WORK/home/.chromium-bsu"
# The screen in twips, as the window the replay is shown in lays it out.
screen="screen $(awk -v w="${size%x*}" -v h="${size#*x}" 'BEGIN { print 11520 * w / h }') 11520"
for view in help menu speech levels; do
  printf '%s\n' "$screen" | cat - "$scripts/$view.script" "$scripts/play.script" >"$WORK/$view.script"
done
for name in play quiet; do printf '%s\n' "$screen" | cat - "$scripts/$name.script" >"$WORK/$name.script"; done

# Waits up to 30 s for LOG to show PATTERN while PID runs.
await() {
  for _ in $(seq 300); do
    grep -q "$2" "$1" && return 0
    kill -0 "$3" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}

# Ends PID if it has not ended by itself within SECONDS (0: at once), then the display.
stop() {
  for _ in $(seq $(($2 * 10))); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  if kill -TERM "$1" 2>/dev/null; then
    for _ in $(seq 100); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
    kill -KILL "$1" 2>/dev/null || true
  fi
  wait "$1" 2>/dev/null || true
  kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
}

# CPU %, frames a second (from the once-a-second counts a floor prints) and peak memory of PID
# over the stretch from SETTLE to the end, as the game counts its own.
proc_figures() {
  local pid=$1 log=$2 c0 c1 t0 t1 rss
  sleep "$settle"
  c0=$(cpu_ticks "$pid") t0=$(date +%s.%N)
  sleep $((length - settle))
  c1=$(cpu_ticks "$pid") t1=$(date +%s.%N)
  rss=$(awk '/VmHWM/ { print $2 }' "/proc/$pid/status")
  awk -v c=$((c1 - c0)) -v hz="$hz" -v t0="$t0" -v t1="$t1" -v rss="$rss" '
    / at wall=/ { f = $1; w = $3; sub(/.*=/, "", f); sub(/.*=/, "", w); if (w >= t0 && w <= t1) { if (!n++) { f0 = f; w0 = w } f1 = f; w1 = w } }
    END {
      cpu = 100 * c / hz / (t1 - t0)
      printf "cpu=%.1f%% rss_mb=%.1f", cpu, rss / 1024
      if (n > 1) printf " fps=%.1f cpu_ms_per_frame=%.2f", (f1 - f0) / (w1 - w0), 10 * cpu * (w1 - w0) / (f1 - f0)
    }' "$log"
}

# One program once: a line of key=value figures.
measure() {
  local name=$1 log=$WORK/$1.log pid began w
  local -a cmd
  : >"$log"
  rm -f "$RUN"/ShipSettings.txt "$RUN"/VIC.INI
  start_display "$size"
  began=$(date +%s.%N)
  case $name in
    floor) cmd=("$build/bare_scene" 0) ;;
    starfighter) cmd=(/usr/games/starfighter -noaudio) ;;
    chromium-bsu) cmd=(env "HOME=$WORK/home" /usr/games/chromium-bsu -f -na) ;;
    live) cmd=(env "SPACECOMBAT_SEED=$seed" "$GAME") ;;
    *) cmd=("$GAME" --replay "$WORK/$name.script") ;;
  esac
  (cd "$RUN" && exec env SDL_AUDIODRIVER=dummy SPACECOMBAT_TIMING=1 "SPACECOMBAT_TIMING_SETTLE=$settle" "${cmd[@]}") >"$log" 2>&1 &
  pid=$!
  printf 'prog=%s ' "$name"
  case $name in
    floor)
      await "$log" "at wall=" "$pid" && { proc_figures "$pid" "$log" || true; }
      stop "$pid" 0 ;;
    starfighter | chromium-bsu)
      # Their windows, once shown, are the stretch's start; starfighter's made the screen's size.
      if w=$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -1) && [ -n "$w" ]; then
        [ "$name" != starfighter ] || xdotool windowsize "$w" "${size%x*}" "${size#*x}" windowmove "$w" 0 0
        proc_figures "$pid" "$log" || true
      fi
      stop "$pid" 0 ;;
    live)
      await "$log" "at wall=" "$pid" && sleep "$length"
      stop "$pid" 0 ;;
    *) stop "$pid" $((length + 60)) ;;
  esac
  # The game's own figures, printed as it ends; the floor prints its longest gap and first frame.
  awk -v began="$began" '
    function v(f) { sub(/^[a-zA-Z0-9]*=/, "", f); return f + 0 }
    / cpu per frame=/ { cpf = v($4); fps = v($6) / v($7); printf "cpu=%.1f%% fps=%.1f cpu_ms_per_frame=%.2f", cpf * fps / 10, fps, cpf }
    / frame interval / { printf " p99_ms=%.2f longest_ms=%.2f", v($5), v($6) }
    /^longestGapMs=/ { printf " longest_ms=%.2f", v($1) }
    / peak rss=/ { printf " rss_mb=%.1f", v($3) / 1024 }
    /first frame wall=/ { printf " first_frame_ms=%.0f", 1000 * (v($NF) - began) }' "$log"
  echo
}

for round in $(seq "$rounds"); do
  for name in $programs; do
    case $name in starfighter | chromium-bsu) [ -x "/usr/games/$name" ] || continue ;; esac
    echo "round=$round size=$size $(measure "$name")"
  done
done | tee "$WORK/results"

# Means over the rounds, then what they are held to.
awk -v size="$size" '
  {
    split($3, p, "="); n = p[2]; names[n]; runs[n]++
    for (i = 4; i <= NF; i++) if (split($i, kv, "=") == 2) { sum[n, kv[1]] += kv[2]; seen[n, kv[1]]++ }
  }
  function mean(n, key) { return seen[n, key] ? sum[n, key] / seen[n, key] : "" }
  function show(n, key, fmt) { v = mean(n, key); return v == "" ? "-" : sprintf(fmt, v) }
  function ratio(what, a, b, key, target) {
    if (mean(a, key) != "" && mean(b, key) > 0)
      printf "ratio size=%s %s %s=%.2f (%.2f / %.2f; target %s)\n", size, what, key, mean(a, key) / mean(b, key), mean(a, key), mean(b, key), target
  }
  END {
    for (n in names)
      printf "mean size=%s prog=%s runs=%d cpu=%s%% fps=%s cpu_ms_per_frame=%s p99_ms=%s rss_mb=%s first_frame_ms=%s\n", size, n, runs[n],
        show(n, "cpu", "%.1f"), show(n, "fps", "%.1f"), show(n, "cpu_ms_per_frame", "%.2f"), show(n, "p99_ms", "%.2f"),
        show(n, "rss_mb", "%.1f"), show(n, "first_frame_ms", "%.0f")
    ratio("play/floor", "play", "floor", "cpu_ms_per_frame", "<= 1.25")
    ratio("live/floor", "live", "floor", "cpu_ms_per_frame", "<= 1.25")
    if (mean("play", "rss_mb") != "" && mean("floor", "rss_mb") != "")
      printf "ratio size=%s play-floor rss_mb=%+.1f first_frame_ms=%+.0f (targets <= 60, <= 150)\n", size,
        mean("play", "rss_mb") - mean("floor", "rss_mb"), mean("play", "first_frame_ms") - mean("floor", "first_frame_ms")
    ratio("play/starfighter", "play", "starfighter", "cpu", "< 1")
    ratio("live/starfighter", "live", "starfighter", "cpu", "< 1")
    ratio("replay/live", "quiet", "live", "cpu_ms_per_frame", "<= 1.05")
    split("help menu speech levels", views, " ")
    for (k in views) ratio(views[k] "/play", views[k], "play", "cpu_ms_per_frame", "<= 1")
  }' "$WORK/results" | sort
# Every replay run on its own: the rate held and no frame late by half an interval or more.
awk '$3 !~ /=(live|floor|starfighter|chromium-bsu)$/ {
    delete v
    for (i = 4; i <= NF; i++) { split($i, kv, "="); v[kv[1]] = kv[2] }
    if (v["fps"] < 59.5 || v["p99_ms"] > 25) printf "missed %s: %s\n", (v["fps"] < 59.5 ? "60 frames a second" : "p99 <= 25 ms"), $0
  }' "$WORK/results"
