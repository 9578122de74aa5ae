#!/usr/bin/env bash
# Steering swings the world across the view; a fighter that gets through rams the ship.
source "$(dirname "$0")/lib.sh"
start_display
# Fighters on, asteroids off, music off.
printf 'TRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
export SPACECOMBAT_STATE_FILE="$WORK/state.txt"
start_game SPACECOMBAT_SEED=3 SPACECOMBAT_STATE_FILE="$WORK/state.txt"

# Freeze, put the pointer left of the centre, let it steer for a few ticks, freeze again. Steering
# is fast (tens of pixels a tick), so a longer run would wrap the stars round the view.
xdotool mousemove 540 300 key p; sleep 0.3
before=$(screenshot before)
xdotool mousemove 466 384; sleep 0.2
xdotool key --delay 60 p p; sleep 0.3
after=$(screenshot after)
x0=$(bright_mean_x "$before" 1024 420 0 160)
x1=$(bright_mean_x "$after" 1024 420 0 160)
echo "stars' mean x: $x0 -> $x1"
[ "$x1" -gt $((x0 + 15)) ] || fail "the stars did not move right when steering left ($x0 -> $x1)"

# Hands off: back to the centre and wait for a fighter to ram (the large hit explosion).
xdotool mousemove 512 384 key p
hit=
for _ in $(seq 120); do
  shot=$(screenshot watch)
  fire=$(count_colour "$shot" 1024 600 0 100 "r>0.85 && g>0.45 && g<0.9 && b<0.35")
  if [ "$fire" -gt 4000 ]; then hit=$shot; break; fi
  sleep 0.5
done
[ -n "$hit" ] || fail "no fighter rammed the ship within a minute"
cp "$hit" "$WORK/rammed.png"
sleep 1
stop_game TERM || fail "exit status $? after SIGTERM"
grep -q 'shields=' "$WORK/state.txt" || fail "no state file"
shields=$(sed -n 's/.*shields=\([-0-9]*\).*/\1/p' "$WORK/state.txt")
echo "shields after the ram: $shields"
[ "$shields" -lt 100 ] || fail "the ram cost no shields"
echo PASS
