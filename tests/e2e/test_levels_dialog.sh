#!/usr/bin/env bash
# "Set Volumes": captions and levels (in dB) read on screen; the Guns bar pulled down by the pointer
# and stepped by the keys is saved on line 17 as the number it always was.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=9
xdotool mousemove 372 10 click 1; sleep 0.7
dialog=$(screenshot levels)
# No torpedo was launched by the menu click.
[ "$(count_colour "$dialog" 1024 420 0 160 "r>0.85 && g>0.3 && g<0.7 && b<0.3")" -lt 20 ] || fail "the menu click reached the game"
# The Guns bar (the third, about x 348, track y 294..508): a click near its bottom, then Page Down
# to the quiet end and three taps of Up, each shorter than a frame.
xdotool mousemove 348 500 click 1; sleep 0.3
for _ in 1 2 3 4 5; do xdotool key Next; done
xdotool key --delay 150 Up Up Up; sleep 0.4
stepped=$(screenshot stepped)
convert "$stepped" -crop 680x420+172+180 +repage -negate -resize 200% "$WORK/ocr.png"
text=$(tesseract "$WORK/ocr.png" - 2>/dev/null | tr -s ' \n' ' ')
# Levels read in dB from full loudness: the stepped Guns bar, the theme's default, the voice at full.
for word in Theme Cantina Guns Phaser Torpedo Explosion Tie Computer R2D2 "-39.97 ?dB" "-20 ?dB" " 0 ?dB" Close; do
  grep -qE -- "$word" <<<"$text" || fail "\"$word\" cannot be read in the dialog (read: $text)"
done
xdotool mousemove 634 567 click 1; sleep 0.4
xdotool key q
wait_exit || fail "exit status $? after q"
[ "$(settings_line 17)" = "-3997" ] || fail "line 17 is '$(settings_line 17)', not -3997"
echo PASS
