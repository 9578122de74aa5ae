#!/usr/bin/env bash
# The announcer reads the clipboard aloud and empties it; the speech window opens from the menu,
# closes with "CLOSE", and quitting leaves VIC.INI with its sixteen lines.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=5

clipboard() { xclip -o -selection clipboard 2>/dev/null || true; }

# Copied text is taken within a second, spoken, and the clipboard is emptied when speech ends.
echo -n "hello from the clipboard" | xclip -selection clipboard
copied=$(date +%s.%N)
for _ in $(seq 60); do
  [ -z "$(clipboard)" ] && break
  sleep 0.1
done
[ -z "$(clipboard)" ] || fail "the clipboard still holds '$(clipboard)' after six seconds"
took=$(awk -v a="$copied" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
echo "clipboard spoken and emptied after ${took}s"
# Saying it takes over a second; a clipboard emptied sooner was dropped, not spoken.
awk -v t="$took" 'BEGIN { exit !(t >= 1.1) }' || fail "the clipboard was emptied after ${took}s, too soon to have been spoken"

# "TTS Setup" pauses the game and shows the window, centred, with its "CLOSE" button.
xdotool mousemove 283 10 click 1; sleep 0.7
shot=$(screenshot tts)
cp "$shot" /tmp/e2e_speech_window.png 2>/dev/null || true
title=$(pixel "$shot" 400 212); set -- $title
[ "$3" -gt 90 ] && [ "$3" -gt "$1" ] || fail "no window caption at the top of the speech window ($title)"
# The voice box shows the voice in use, and every button's caption is read whole.
convert "$shot" -crop 560x380+230+200 +repage -negate -resize 200% "$WORK/ocr.png"
read_back=$(tesseract "$WORK/ocr.png" - 2>/dev/null | tr -s ' \n' ' ')
for words in "English (Great Britain)" "Play Clipboard" Speak Stop Test; do
  grep -qF -- "$words" <<<"$read_back" || fail "\"$words\" cannot be read in the speech window (read: $read_back)"
done
close_text=$(bright_pixels "$shot" 140 45 585 510)
[ "$close_text" -gt 150 ] || fail "no CLOSE caption ($close_text bright pixels)"

# "CLOSE" hides it again.
xdotool mousemove 655 532 click 1; sleep 0.5
shot=$(screenshot closed)
[ "$(bright_pixels "$shot" 140 45 585 510)" -lt 40 ] || fail "the speech window is still shown after CLOSE"

# Opened again: what is typed into its text box stays there ("p" would unpause the game, "q"
# would quit it); the title bar drags it; the title bar's close box closes it.
xdotool mousemove 283 10 click 1; sleep 0.7
xdotool mousemove 510 320 click 1; sleep 0.3
xdotool type --delay 60 "quite pleased"; sleep 0.5
kill -0 "$GAME_PID" 2>/dev/null || fail "a q typed into the speech window's text box quit the game"
typed=$(read_text "$(screenshot typed)" 280 140 366 250)
grep -q "quite pleased" <<<"$typed" || fail "the text box does not hold what was typed (read: $typed)"
# Keys typed with the window focused but no text box active are the window's too.
xdotool mousemove 500 405 click 1; sleep 0.3
xdotool type --delay 60 "pq"; sleep 2
kill -0 "$GAME_PID" 2>/dev/null || fail "a q typed into the speech window quit the game"
xdotool mousemove 400 212 mousedown 1; sleep 0.1
xdotool mousemove 420 180; sleep 0.1; xdotool mousemove 400 150; sleep 0.1; xdotool mouseup 1; sleep 0.4
shot=$(screenshot dragged)
title=$(pixel "$shot" 400 150); set -- $title
[ "$3" -gt 90 ] && [ "$3" -gt "$1" ] || fail "the title bar did not follow the drag ($title at y 150)"
xdotool mousemove 773 150 click 1; sleep 0.5
shot=$(screenshot closed_by_box)
[ "$(bright_pixels "$shot" 140 45 585 448)" -lt 40 ] || fail "the title bar's close box did not close the speech window"

stop_game TERM || fail "exit status $? after SIGTERM"
top=$(sed -n 's/^TTSTOP= *\([0-9-]*\).*/\1/p' "$RUN/VIC.INI")
[ -n "$top" ] && [ "$top" -lt 2500 ] || fail "the dragged place was not kept (TTSTOP=$top)"
[ -f "$RUN/VIC.INI" ] || fail "no VIC.INI after quitting"
[ "$(wc -l < "$RUN/VIC.INI")" -eq 16 ] || fail "VIC.INI has $(wc -l < "$RUN/VIC.INI") lines, not 16"
[ "$(grep -c $'\r$' "$RUN/VIC.INI")" -eq 16 ] || fail "VIC.INI lines do not end in CR LF"
[ "$(sed -n 2p "$RUN/VIC.INI" | tr -d '\r')" = "FORMATCB= 18" ] || fail "line 2 is not the default format"
[ "$(sed -n 8p "$RUN/VIC.INI" | tr -d '\r')" = "EXECUTING=Executing" ] || fail "line 8 is not the execution phrase"
[ ! -e "$RUN/ALLTMP" ] || fail "the temporary ALLTMP was left behind"
[ "$(settings_line 11)" = "English (Great Britain)" ] || fail "line 11 holds '$(settings_line 11)', not the voice in use"
echo "PASS"
