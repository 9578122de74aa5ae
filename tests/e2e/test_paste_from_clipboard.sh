#!/usr/bin/env bash
# Pasting into the word-list editor goes through the clipboard thread: an owner that never
# answers does not hold up the game and pastes nothing; an owner that answers pastes its text.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings

# Ctrl+V held over a few frames: a press and release within one frame would not be seen as held.
paste_keys() { xdotool keydown ctrl keydown v; sleep 0.2; xdotool keyup v keyup ctrl; }
# The game's latest report of frames drawn, "frames wall-seconds" (it reports once a second).
frames_now() { sed -n 's/^spacecombat: frames=\([0-9]*\) at wall=\([0-9.]*\)$/\1 \2/p' "$WORK/game.log" | tail -1; }
frame_rate() { awk -v a="$1" -v b="$2" 'BEGIN { split(a, x, " "); split(b, y, " "); printf "%.1f", (y[1] - x[1]) / (y[2] - x[2]) }'; }

start_game SPACECOMBAT_SEED=11 SPACECOMBAT_TIMING=1
# "TTS Setup", then "Edit List" in its menu bar: the editor opens at the window's right.
xdotool mousemove 283 10 click 1; sleep 0.7
xdotool mousemove 360 233 click 1; sleep 0.7
editor_x=740 editor_y=400
xdotool mousemove $editor_x $editor_y click 1; sleep 1.2

# An owner that answers, with lines enough to be still on the clipboard while they are read, and
# short enough to be seen whole in the editor.
printf 'pasted words here\n%s' "$(printf 'and on and on\n%.0s' $(seq 12))" | xclip -selection clipboard
sleep 0.3
paste_keys; sleep 1
text=$(read_text "$(screenshot pasted)" 208 288 636 268)
grep -q "pasted words" <<<"$text" || fail "the answered paste is not in the editor (read: $text)"

# The frame rate with the editor open, then over a stretch holding a paste that asks a clipboard
# owner that took the clipboard and never answers. Asked from the game's thread, it held the
# game a second (after which the game's own empty text answered any later paste).
first=$(frames_now); sleep 5; quiet=$(frames_now)
# Long enough that, should the announcer have read it, it is still speaking it (and has not yet
# emptied the clipboard) at the paste.
frozen=$(printf 'frozen owner %.0s' $(seq 40))
printf '%s' "$frozen" | xclip -quiet -selection clipboard -i >/dev/null 2>&1 & helpers+=($!)
for _ in $(seq 50); do
  [ "$(timeout 1 xclip -o -selection clipboard 2>/dev/null)" = "$frozen" ] && break
  sleep 0.1
done
kill -STOP "${helpers[-1]}" 2>/dev/null ||
  fail "the clipboard owner ended (another program took the clipboard) before it could be frozen"
sleep 1.1
before=$(frames_now)
paste_keys; sleep 2
pasting=$(frames_now)
end_helpers
sleep 1
quiet_rate=$(frame_rate "$first" "$quiet")
pasting_rate=$(frame_rate "$before" "$pasting")
echo "frames a second: $quiet_rate with the editor open, $pasting_rate over a paste from an owner that never answers"
# The stretch is at most 3.2 s (reports come once a second), so a second's stall leaves under 0.7.
awk -v q="$quiet_rate" -v p="$pasting_rate" 'BEGIN { exit !(p >= 0.75 * q) }' ||
  fail "the game drew $pasting_rate frames a second over the paste, $quiet_rate before"

# The owner, let go, answers at last: too late, nothing is pasted.
shot=$(screenshot after)
cp "$shot" /tmp/spacecombat-e2e-pasted.png 2>/dev/null || true
stop_game TERM || fail "exit status $? after SIGTERM"
text=$(read_text "$shot" 208 288 636 268)
! grep -q "frozen" <<<"$text" || fail "the unanswered paste came in late (read: $text)"
echo PASS
