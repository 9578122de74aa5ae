#!/usr/bin/env bash
# Steering swings the world across the view; a fighter that gets through rams the ship.
source "$(dirname "$0")/lib.sh"
start_display
# Fighters on, asteroids off, music off.
printf 'TRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
export SPACECOMBAT_STATE_FILE="$WORK/state.txt"
start_game SPACECOMBAT_SEED=3 SPACECOMBAT_STATE_FILE="$WORK/state.txt"

# Freeze, put the pointer left of the centre, let it steer for a few ticks, freeze again. Steering
# is fast (tens of pixels a tick), so a longer run would wrap the stars round the view. On a
# loaded machine one frame can take both taps of P (no tick between them), so a still view is
# given another short run, a little longer each time, each measured from its own frozen view.
xdotool mousemove 540 300 key p; sleep 0.3
xdotool mousemove 466 384; sleep 0.2
shift=none
for run_ms in 60 60 90 120; do
  before=$(screenshot before)
  xdotool key --delay "$run_ms" p p; sleep 0.3
  after=$(screenshot after)
  shift=$(white_shift "$before" "$after" 1024 420 0 160 400)
  echo "the stars moved $shift pixels in a run of $run_ms ms"
  [ "$shift" != none ] && [ "$shift" -gt 10 ] && break
  # A small shift one way or the other is the stars' own drift, not steering; a wrong-way
  # swing as large as steering is a fault, not a short run.
  [ "$shift" = none ] || [ "$shift" -gt -10 ] || break
done
[ "$shift" != none ] && [ "$shift" -gt 10 ] || fail "the stars did not move right when steering left ($shift)"

# Hands off, in a fresh game: film the view until a fighter rams the ship (the large hit
# explosion shows for an eighth of a second, so take frames as fast as the camera allows).
stop_game TERM || fail "exit status $? after SIGTERM"
start_game SPACECOMBAT_SEED=3 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
xdotool mousemove 512 384
# Filmed in rolls of twenty, each looked at before the next, for as long as a minute.
hit=
for roll in $(seq 0 20 240); do
  for i in $(seq $((roll + 1)) $((roll + 20))); do import -window root "$WORK/film$i.png"; done
  for i in $(seq $((roll + 1)) $((roll + 20))); do
    fire=$(count_colour_coarse "$WORK/film$i.png" 1024 600 0 100 "r>0.85 && g>0.45 && g<0.9 && b<0.35")
    if [ "$fire" -gt 250 ]; then hit=$i; break 2; fi
  done
  (( SECONDS < 150 )) || break
done
stop_game TERM || fail "exit status $? after SIGTERM"
[ -n "$hit" ] || fail "no fighter rammed the ship on film"
echo "hit explosion on frame $hit"
grep -q 'shields=' "$WORK/state.txt" || fail "no state file"
shields=$(sed -n 's/.*shields=\([-0-9]*\).*/\1/p' "$WORK/state.txt")
echo "shields at the end: $shields"
[ "$shields" -lt 100 ] || fail "the rams cost no shields"
echo PASS
