#!/usr/bin/env bash
# A mission played live under --record replays to the state the game ended in: the headless
# runner reaches the game's own end state, and --replay in the window prints what the runner does.
source "$(dirname "$0")/lib.sh"
RUNNER=$(dirname "$GAME")/spacecombat_headless
start_display
# Mouse steering, no music, fighters and asteroids on; voice and announcements on.
printf 'TRUE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
head -10 "$RUN/ShipSettings.txt" | tr -d '\r' > "$WORK/started-with"

# Some thirteen seconds of play, ended with q. start_game starts the game with no
# arguments: the wrapper adds them.
GAME_WRAPPER=(sh -c 'exec "$0" --record "$RECORD_TO"')
start_game RECORD_TO="$WORK/mission.script" SPACECOMBAT_SEED=7 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
xdotool mousemove 400 300; sleep 0.5
xdotool mousemove 620 420; sleep 0.5
xdotool click 1; sleep 0.7
xdotool click 3; sleep 0.7
xdotool key g; sleep 0.5
xdotool key s; sleep 1
xdotool mousemove 512 360; sleep 0.5
xdotool key w; sleep 5
xdotool click 1; sleep 0.5
xdotool key g; sleep 2
xdotool key q
wait_exit || fail "exit status $? after q"
script=$WORK/mission.script
[ -s "$WORK/state.txt" ] || fail "no state file"
# A recorded game is the player's own: it saves the voice they hear, not the runner's stand-in.
voice=$(settings_line 11)
[ -n "$voice" ] && [ "$voice" != "Fake Voice One" ] || fail "the recorded game saved the voice as \"$voice\""

# The script holds what was done: a line for each kind of input sent (the right button is
# button 2), q among them, and the settings the game started from.
for input in 'move [0-9.]+ [0-9.]+' 'down 1 ' 'down 2 ' 'key g$' 'key s$' 'key w$' 'key q$'; do
  grep -Eq "^at [0-9.]+ $input" "$script" || fail "no \"at T $input\" line in the script"
done
sed -n 's/^setting //p' "$script" | head -10 | diff "$WORK/started-with" - >"$WORK/settings.diff" ||
  fail "the script's settings are not the ones the game started from: $(cat "$WORK/settings.diff")"
echo "ok: $(grep -c '^at ' "$script") inputs and $(grep -c '^setting ' "$script") settings recorded"

# The runner ends the game where it ended, in the same state.
"$RUNNER" "$script" >"$WORK/runner.out" 2>"$WORK/runner.err" || fail "the runner failed: $(cat "$WORK/runner.err")"
[ "$(head -1 "$WORK/runner.out")" = ended ] || fail "the runner did not end the game: $(head -3 "$WORK/runner.out")"
diff <(head -3 "$WORK/state.txt") <(sed -n 2,4p "$WORK/runner.out") >"$WORK/state.diff" ||
  fail "the runner's state differs from the game's: $(cat "$WORK/state.diff")"
echo "ok: the runner ends in the game's state: $(head -1 "$WORK/state.txt")"

# In the window, at real speed, the replay prints what the runner printed (its stdout kept apart
# from game.log).
GAME_WRAPPER=(sh -c 'exec "$0" --replay "$REPLAY_SCRIPT" >"$REPLAY_OUT"')
start_game REPLAY_SCRIPT="$script" REPLAY_OUT="$WORK/replay.out"
seconds=$(awk '$1 == "run" { t = $2 } END { print int(t) + 1 }' "$script")
for _ in $(seq $((seconds + 10))); do kill -0 "$GAME_PID" 2>/dev/null || break; sleep 1; done
wait_exit || fail "the replay's exit status is $?"
diff "$WORK/runner.out" "$WORK/replay.out" >"$WORK/replay.diff" ||
  fail "the replay in the window differs from the runner: $(head -20 "$WORK/replay.diff")"
echo "ok: the replay in the window prints what the runner does"
echo PASS
