#!/usr/bin/env bash
# A flood of keys and clicks keeps the game's tick going about as well as the bare stack's frames.
source "$(dirname "$0")/lib.sh"
start_display

bare=
trap '[ -z "$bare" ] || { kill "$bare" 2>/dev/null; wait "$bare" 2>/dev/null; } || true; cleanup' EXIT

# The flood: keys and clicks as fast as two low-priority senders make them, in rounds of 50 of
# each (no key or button is left down between rounds). The game gets up to a hundred rounds, as
# many as 10 s allow, so a loaded machine sends fewer rather than taking longer; the bare stack
# then gets as many. The flood slows any program on this machine, so the game's longest gap
# between ticks is judged against the bare stack's (SDL2, GL, ImGui's demo window) longest gap
# between frames under the same flood: it may take twice that plus two ticks. Both ignore their
# first 1.5 s, and each is warm before its flood starts.
FLOOD_ROUNDS=100
flood() {
  local window=$1 seconds=$2 keys clicks began=$SECONDS
  xdotool search --name "$window" windowfocus --sync mousemove 540 300
  rounds=0
  while (( rounds < FLOOD_ROUNDS && SECONDS - began < seconds )); do
    nice -n 19 xdotool key --delay 0 $(printf 'g %.0s' $(seq 50)) & keys=$!
    nice -n 19 xdotool click --repeat 50 --delay 0 1 & clicks=$!
    wait "$keys" || true
    wait "$clicks" || true
    rounds=$((rounds + 1))
  done
  echo "flood of $window: $((rounds * 50)) keys and as many clicks in $((SECONDS - began)) s"
  sleep 1
}
start_game SPACECOMBAT_STATE_FILE="$WORK/state.txt"
sleep 1
flood '^1$' 10
FLOOD_ROUNDS=$rounds
kill -0 "$GAME_PID" 2>/dev/null || fail "the flood killed the game"
stop_game TERM || fail "exit status $? after the flood"
game_gap=$(sed -n 's/.*longestTickGapMs=\([0-9.]*\).*/\1/p' "$WORK/state.txt")
start_on_display "$WORK" "$WORK/bare.txt" "$(dirname "$GAME")/bare_scene" 0
bare=$STARTED_PID
for _ in $(seq 100); do xdotool search --name '^bare$' >/dev/null 2>&1 && break; sleep 0.1; done
sleep 2
flood '^bare$' 1000
kill -TERM "$bare"
wait "$bare" || fail "bare_scene: exit status $?"
bare=
bare_gap=$(sed -n 's/^longestGapMs=\([0-9.]*\)$/\1/p' "$WORK/bare.txt")
echo "longest gap during the flood: game $game_gap ms between ticks, bare stack $bare_gap ms between frames"
[ -n "$game_gap" ] && [ -n "$bare_gap" ] || fail "a gap was not reported"
awk -v g="$game_gap" -v b="$bare_gap" 'BEGIN { exit !(g <= 2 * b + 30) }' ||
  fail "the tick stalled for $game_gap ms (the bare stack for $bare_gap ms)"
echo PASS
