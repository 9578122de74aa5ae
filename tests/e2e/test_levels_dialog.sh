#!/usr/bin/env bash
# "Set Volumes": the Guns bar pulled to the bottom is saved as -4000 on line 17.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=9
xdotool mousemove 372 10 click 1; sleep 0.7
dialog=$(screenshot levels)
# The dialog is centred: nine bars between x 310 and 715; no torpedo was launched by the click.
[ "$(count_colour "$dialog" 1024 420 0 160 "r>0.85 && g>0.3 && g<0.7 && b<0.3")" -lt 20 ] || fail "the menu click reached the game"
xdotool mousemove 413 468 click 1; sleep 0.4
xdotool mousemove 584 484 click 1; sleep 0.4
after=$(screenshot closed)
xdotool key q
wait_exit || fail "exit status $? after q"
[ "$(settings_line 17)" = "-4000" ] || fail "line 17 is '$(settings_line 17)', not -4000"
echo PASS
