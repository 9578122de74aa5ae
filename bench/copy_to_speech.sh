#!/usr/bin/env bash
# From copying text into the running game (xclip) to its first speech sample going to the audio
# device, under Xvfb with the dummy audio driver. With SPACECOMBAT_TIMING=1 the game prints the
# wall-clock time at which the clipboard thread got the text and at which the first block of a
# text's audio went to the device after silence. Each copy falls at another point of the
# announcer's second. Fails when fewer than 19 in 20 trials are within 1.0 s.
# Usage: bench/copy_to_speech.sh [build dir] [trials]
repo=$(cd "$(dirname "$0")/.." && pwd)
build=$(cd "${1:-$repo/build}" && pwd)
trials=${2:-20}
set -- "$build/spacecombat" "$build/run"
source "$repo/tests/e2e/lib.sh"

OWNER_PID=
end_owner() {
  [ -n "$OWNER_PID" ] && kill "$OWNER_PID" 2>/dev/null || true
  [ -n "$OWNER_PID" ] && wait "$OWNER_PID" 2>/dev/null || true
  OWNER_PID=
}
trap 'end_owner; cleanup' EXIT

start_display
calm_settings
start_game SPACECOMBAT_TIMING=1 SPACECOMBAT_SEED=7

# The n-th line that reads PATTERN in the game's log, its last field, waiting up to 3 s.
nth_stamp() {
  local pattern=$1 n=$2
  for _ in $(seq 300); do
    local line
    line=$(grep "$pattern" "$WORK/game.log" | sed -n "${n}p")
    [ -n "$line" ] && { echo "${line##* }"; return 0; }
    sleep 0.01
  done
  return 1
}

within=0
latencies=()
for i in $(seq "$trials"); do
  # A different point of the announcer's second each time (golden-ratio steps).
  sleep "$(awk -v i="$i" 'BEGIN { x = i * 0.618034; printf "%.3f", x - int(x) }')"
  spoken=$(grep -c 'first speech sample' "$WORK/game.log" || true)
  arrived=$(grep -c 'clipboard text arrived' "$WORK/game.log" || true)
  copied=$(date +%s.%N)
  # xclip stays in the foreground as the clipboard's owner until the game empties it.
  printf 'copied text number %d' "$i" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
  OWNER_PID=$!
  sample=$(nth_stamp 'first speech sample' $((spoken + 1))) || fail "trial $i: no speech within 3 s"
  got=$(nth_stamp 'clipboard text arrived' $((arrived + 1))) || got=$copied
  latency=$(awk -v a="$copied" -v b="$sample" 'BEGIN { printf "%.3f", b - a }')
  fetch=$(awk -v a="$copied" -v b="$got" 'BEGIN { printf "%.3f", b - a }')
  latencies+=("$latency")
  awk -v l="$latency" 'BEGIN { exit !(l <= 1.0) }' && within=$((within + 1))
  # Once spoken, the game empties the clipboard, which ends xclip; it is killed after 10 s otherwise.
  emptied="not emptied within 10 s"
  for _ in $(seq 200); do
    if ! kill -0 "$OWNER_PID" 2>/dev/null; then
      emptied="emptied after $(awk -v a="$copied" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }') s"
      break
    fi
    sleep 0.05
  done
  end_owner
  echo "trial $i: text at the game after $fetch s, first speech sample after $latency s, clipboard $emptied"
done
median=$(printf '%s\n' "${latencies[@]}" | sort -g |
  awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }')
worst=$(printf '%s\n' "${latencies[@]}" | sort -g | tail -1)
echo "within 1.0 s: $within of $trials (median $median s, worst $worst s)"
stop_game || true
[ $((within * 20)) -ge $((trials * 19)) ]
