#!/usr/bin/env bash
# A player fires torpedoes, pauses, warps, starts over and quits with the keyboard.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings
start_game SPACECOMBAT_SEED=5
xdotool mousemove 540 300; sleep 0.3

# Torpedoes: click three times, then pause at once so they hang in flight for the camera.
xdotool click 1; sleep 0.05; xdotool click 1; sleep 0.05; xdotool click 1; sleep 0.05
xdotool key p; sleep 0.4
shot=$(screenshot torpedoes)
orange=$(count_colour "$shot" 1024 420 0 160 "r>0.85 && g>0.3 && g<0.7 && b<0.3")
[ "$orange" -gt 50 ] || fail "no torpedo in flight on screen ($orange orange pixels)"

# Paused: nothing in the view moves between two screenshots a second apart.
sleep 1
still=$(screenshot paused)
moved=$(differing_pixels "$shot" "$still" 1024 420 0 160)
[ "$moved" -eq 0 ] || fail "the view moved while paused ($moved pixels)"

# Resume, fire the gun, then warp: white streaks race across the view.
xdotool key p; sleep 0.3
xdotool key g; sleep 0.3
xdotool key w
# The streaks start with the clock's next second and race out for about a second: film it.
for i in $(seq 12); do import -window root "$WORK/warp$i.png"; done
streaks=0
for i in $(seq 12); do
  n=$(count_colour "$WORK/warp$i.png" 1024 420 0 160 "r>0.45 && g>0.45 && b>0.45")
  [ "$n" -gt "$streaks" ] && streaks=$n
done
[ "$streaks" -gt 600 ] || fail "no warp streaks (at most $streaks white pixels)"
sleep 5

# New game, then quit with "q": both settings files are written and the exit is clean.
xdotool key n; sleep 0.5
xdotool key q
wait_exit || fail "exit status $? after q"
[ "$(wc -l < "$RUN/ShipSettings.txt")" -eq 23 ] || fail "ShipSettings.txt not written"
[ -s "$RUN/VIC.INI" ] || fail "VIC.INI not written"
echo PASS
