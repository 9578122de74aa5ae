#!/usr/bin/env bash
# Pasting into the word-list editor goes through the clipboard thread: an owner that never
# answers does not hold up the game and pastes nothing; an owner that answers pastes its text.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings

# Helpers this script starts are ended by their PIDs; a stopped one would outlive the display.
helpers=()
end_helpers() {
  for p in "${helpers[@]}"; do kill -CONT "$p" 2>/dev/null || true; kill "$p" 2>/dev/null || true; done
  for p in "${helpers[@]}"; do wait "$p" 2>/dev/null || true; done
  helpers=()
}
trap 'end_helpers; cleanup' EXIT

start_game SPACECOMBAT_SEED=11 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
# "TTS Setup", then "Edit List" in its menu bar: the editor opens at the window's right.
xdotool mousemove 283 10 click 1; sleep 0.7
xdotool mousemove 360 233 click 1; sleep 0.7
editor_x=740 editor_y=400

# A clipboard owner that takes the clipboard and then never answers.
printf 'frozen owner' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 & helpers+=($!)
for _ in $(seq 50); do
  [ "$(timeout 1 xclip -o -selection clipboard 2>/dev/null)" = "frozen owner" ] && break
  sleep 0.1
done
kill -STOP "${helpers[-1]}"
xdotool mousemove $editor_x $editor_y click 1; sleep 0.3
xdotool key ctrl+v; sleep 1.5
end_helpers

# An owner that answers, with lines enough to be still on the clipboard while they are read, and
# short enough to be seen whole in the editor.
printf 'pasted words here\n%s' "$(printf 'and on and on\n%.0s' $(seq 12))" | xclip -selection clipboard
sleep 0.3
xdotool mousemove $editor_x $editor_y click 1; sleep 0.3
xdotool key ctrl+v; sleep 1
shot=$(screenshot pasted)
cp "$shot" /tmp/spacecombat-e2e-pasted.png 2>/dev/null || true
stop_game TERM || fail "exit status $? after SIGTERM"

gap=$(sed -n 's/.*longestTickGapMs=\([0-9.]*\).*/\1/p' "$WORK/state.txt")
echo "longest gap between ticks: $gap ms"
[ -n "$gap" ] || fail "no longest tick gap reported"
text=$(read_text "$shot" 208 288 636 268)
grep -q "pasted words" <<<"$text" || fail "the answered paste is not in the editor (read: $text)"
! grep -q "frozen" <<<"$text" || fail "the unanswered paste came in late (read: $text)"
# Asked from the game's thread, an owner that never answers held the game a whole second (SDL's
# wait); a loaded machine alone has shown gaps of up to 760 ms here.
awk -v g="$gap" 'BEGIN { exit !(g < 900) }' || fail "the game stalled $gap ms"
echo PASS
