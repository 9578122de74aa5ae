#!/usr/bin/env bash
# A clipboard text as long as the reader takes in is read aloud without the game's memory
# growing with it, and quitting in the middle of it is quick.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings

resident_kib() { sed -n 's/^VmRSS:[[:space:]]*\([0-9]*\) kB/\1/p' "/proc/$GAME_PID/status"; }

# Seconds from a terminating signal (as a logout sends) to the game's end, into `took`.
quit_seconds() {
  local started
  started=$(date +%s.%N)
  kill -TERM "$GAME_PID"
  for _ in $(seq 300); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 0.02; done
  took=$(awk -v a="$started" -v b="$(date +%s.%N)" 'BEGIN { printf "%.2f", b - a }')
  kill -0 "$GAME_PID" 2>/dev/null && fail "the game was still running 6 s after SIGTERM"
  wait "$GAME_PID" || fail "exit status $? after SIGTERM"
  GAME_PID=
}

# Eight MiB of words, the most the clipboard reader keeps.
line="The droid flies out and picks off the fighters one by one while the shields hold. "
{ yes "$line" || true; } | head -c 8388608 > "$WORK/long.txt"

start_game SPACECOMBAT_SEED=7 SPACECOMBAT_TIMING=1
sleep 2
before=$(resident_kib)
# Its own resident memory in play before any speech, and the most it reaches while reading.
most=$before
for _ in $(seq 10); do sleep 0.2; r=$(resident_kib); [ "$r" -gt "$most" ] && most=$r; done
idle_most=$most
xclip -quiet -selection clipboard -i "$WORK/long.txt" >/dev/null 2>&1 & helpers+=($!)
for _ in $(seq 100); do grep -q "first speech sample" "$WORK/game.log" && break; sleep 0.2; done
grep -q "first speech sample" "$WORK/game.log" || fail "the long clipboard text was not spoken within 20 s"
for _ in $(seq 60); do
  sleep 0.25
  r=$(resident_kib); [ "$r" -gt "$most" ] && most=$r
done
grown=$(( (most - idle_most) / 1024 ))
echo "resident memory: $((idle_most / 1024)) MiB in play, at most $((most / 1024)) MiB while reading (+$grown MiB)"
[ "$grown" -lt 50 ] || fail "reading the long clipboard text added $grown MiB"

# Quitting in the middle of it takes under a second, or, on a machine so loaded that the game
# alone takes longer to end, no more than half a second over the same game ending without speech.
[ -n "$(timeout 2 xclip -o -selection clipboard 2>/dev/null | head -c 10)" ] || fail "the text was no longer being read"
quit_seconds
mid_text=$took
end_helpers
start_game SPACECOMBAT_SEED=7
sleep 4
quit_seconds
plain=$took
took=$mid_text
echo "quit mid-text in ${took} s; without speech in ${plain} s"
awk -v t="$took" -v p="$plain" 'BEGIN { exit !(t < 1.0 || t < p + 0.5) }' || fail "quitting mid-text took ${took} s"
echo PASS
