#!/usr/bin/env bash
# New clipboard text is read aloud and then cleared; the speech window opens, closes, and its
# settings file is written at exit.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=13

printf 'hello from the clipboard' | xclip -selection clipboard
start=$(date +%s.%N)
cleared=
for _ in $(seq 100); do
  sleep 0.1
  now=$(timeout 2 xclip -o -selection clipboard 2>/dev/null || true)
  if [ -z "$now" ]; then cleared=$(date +%s.%N); break; fi
done
[ -n "$cleared" ] || fail "the clipboard text was not spoken and cleared within 10 s"
echo "clipboard spoken and cleared after $(echo "$cleared - $start" | bc) s"

xdotool mousemove 290 10 click 1; sleep 0.7
window=$(screenshot tts)
cp "$window" /tmp/spacecombat-e2e-tts.png 2>/dev/null || true
# The window's bold CLOSE button, then quit.
xdotool mousemove 654 532 click 1; sleep 0.5
closed=$(screenshot closed)
[ "$(differing_pixels "$window" "$closed" 540 350 240 200)" -gt 1000 ] || fail "the speech window did not close"
xdotool key q
wait_exit || fail "exit status $? after q"
[ "$(wc -l < "$RUN/VIC.INI")" -eq 16 ] || fail "VIC.INI holds $(wc -l < "$RUN/VIC.INI") lines, not 16"
echo PASS
