#!/usr/bin/env bash
# A replay played in the window ends where the headless runner ends it: every golden script's
# digest, fast and at real speed, whatever the player does meanwhile; q or Escape stops the
# showing, not the playing; a wrong script is named before any window opens.
source "$(dirname "$0")/lib.sh"
REPLAYS=$(cd "$(dirname "$0")/../replays" && pwd)
RUNNER=$(dirname "$GAME")/spacecombat_headless

# The last `run` of a script: the game seconds it plays.
script_seconds() { awk '$1 == "run" { t = $2 } END { print t + 0 }' "$1"; }

# Plays SCRIPT in the window at SPEED in the foreground, its stdout in $WORK/NAME.out and stderr
# in $WORK/NAME.err, and returns the exit status; REPLAY_SECONDS is how long it took on the wall
# clock. A start the resetting server turned away is tried again; a replay that outlasts its
# game time by half a minute is killed (status 124).
replay() {
  local script=$1 speed=$2 name=$3 limit status began
  limit=$(awk -v t="$(script_seconds "$script")" -v s="$speed" 'BEGIN { printf "%d", t / s + 30 }')
  for _ in 1 2 3 4; do
    status=0
    began=$EPOCHREALTIME
    ( cd "$RUN" && exec env SDL_AUDIODRIVER=dummy SPACECOMBAT_REPLAY_SPEED="$speed" \
        timeout -k 5 "$limit" "$GAME" --replay "$script" ) >"$WORK/$name.out" 2>"$WORK/$name.err" || status=$?
    REPLAY_SECONDS=$(awk -v a="$began" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
    [ "$status" -eq 1 ] && grep -q "cannot reach the display" "$WORK/$name.err" || return "$status"
    sleep 0.5
  done
  return "$status"
}

# A wrong line is named as the runner names it, with no display to open a window on: the script
# is read whole first. Each case: a script (\n between lines) and the number of its wrong line.
while IFS='|' read -r wrong number; do
  printf '%b\n' "$wrong" > "$WORK/wrong.script"
  status=0
  (cd "$RUN" && exec env -u DISPLAY SDL_AUDIODRIVER=dummy "$GAME" --replay "$WORK/wrong.script") \
    >"$WORK/wrong.out" 2>"$WORK/wrong.err" || status=$?
  said=$(cat "$WORK/wrong.err")
  [ "$status" -eq 2 ] || fail "\"$wrong\": exit status $status, not 2 ($said)"
  runner_said=$("$RUNNER" "$WORK/wrong.script" 2>&1 >/dev/null) && fail "the runner took \"$wrong\""
  [ "${said#spacecombat: }" = "${runner_said#spacecombat_headless: }" ] ||
    fail "\"$wrong\": the game said \"$said\", the runner \"$runner_said\""
  grep -q ": line $number: " <<<"$said" || fail "\"$wrong\" is not named as line $number: $said"
  [ ! -s "$WORK/wrong.out" ] || fail "\"$wrong\": the game printed $(cat "$WORK/wrong.out")"
  echo "ok: $said"
done <<'EOF'
seed 4\nrun 2\nat 3 jump 5\ndigest|3
seed 4\nrun soon|2
# a menu\nseed 4\nat 1 key g\nat 1 menu NoSuchItem\nrun 2|4
seed four|1
EOF

start_display
ls -A "$RUN" > "$WORK/run-before"

# Every golden script, played fast: the virtual clock makes the state the same at any speed.
# At 16 times real speed all of them take under a minute.
for script in "$REPLAYS"/*.script; do
  name=$(basename "$script" .script)
  replay "$script" 16 "$name" || fail "$name: exit status $? ($(tail -3 "$WORK/$name.err"))"
  diff "${script%.script}.digest" "$WORK/$name.out" >"$WORK/$name.diff" ||
    fail "$name at 16 times real speed differs from its digest: $(head -20 "$WORK/$name.diff")"
  awk -v w="$REPLAY_SECONDS" -v t="$(script_seconds "$script")" 'BEGIN { exit !(w >= t / 16) }' ||
    fail "$name: $(script_seconds "$script") game seconds went by in $REPLAY_SECONDS s at 16 times real speed"
  echo "ok: $name matches its digest ($REPLAY_SECONDS s)"
done

# Real speed: the battle's first ten seconds, held to the wall clock, to its first digest block.
sed '/^digest$/q' "$REPLAYS/scripted_battle.script" > "$WORK/first_stretch.script"
awk '/^t=/ && n++ { exit } { print }' "$REPLAYS/scripted_battle.digest" > "$WORK/first_stretch.digest"
replay "$WORK/first_stretch.script" 1 first_stretch || fail "first stretch: exit status $?"
diff "$WORK/first_stretch.digest" "$WORK/first_stretch.out" >"$WORK/first_stretch.diff" ||
  fail "the first stretch at real speed differs: $(cat "$WORK/first_stretch.diff")"
# Ten game seconds, and a few more for the window to open and close.
awk -v w="$REPLAY_SECONDS" 'BEGIN { exit !(w >= 10 && w <= 16) }' ||
  fail "ten game seconds at real speed took $REPLAY_SECONDS s on the wall clock"
echo "ok: the first stretch at real speed matches ($REPLAY_SECONDS s)"

# A long battle at real speed: what the player does is not played (p only pauses and resumes the
# showing), and q or Escape ends the program at once with the rest played unseen, every digest
# still printed. start_game starts the game with no arguments and its output in game.log: the
# wrapper adds the replay's and keeps its stdout apart.
GAME_WRAPPER=(sh -c 'exec "$0" --replay "$REPLAY_SCRIPT" >"$REPLAY_OUT"')
for stop in q Escape; do
  start_game REPLAY_SCRIPT="$REPLAYS/scripted_battle.script" REPLAY_OUT="$WORK/stopped.out"
  xdotool mousemove 200 200 click 1 click 3 mousemove 800 500 key g s w n r p p
  sleep 1
  began=$EPOCHREALTIME
  xdotool key "$stop"
  wait_exit || fail "exit status $? after $stop"
  took=$(awk -v a="$began" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.1f", b - a }')
  awk -v t="$took" 'BEGIN { exit !(t < 5) }' || fail "the replay took $took s to end after $stop"
  diff "$REPLAYS/scripted_battle.digest" "$WORK/stopped.out" >"$WORK/stopped.diff" ||
    fail "the battle stopped with $stop differs from its digest: $(head -20 "$WORK/stopped.diff")"
  echo "ok: $stop ended the replay in $took s with the whole digest"
done

# The replays played in a scratch folder: the folder they were started in is as it was.
ls -A "$RUN" | diff "$WORK/run-before" - >"$WORK/run.diff" || fail "the replays left files in the run folder: $(cat "$WORK/run.diff")"
echo PASS
