#!/usr/bin/env bash
# Steering swings the world across the view; a fighter that gets through rams the ship.
source "$(dirname "$0")/lib.sh"
start_display
# Fighters on, asteroids off, music off.
printf 'TRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
export SPACECOMBAT_STATE_FILE="$WORK/state.txt"

# Steering, played from a script so its timing is the game's own clock, not how the machine
# happens to deliver keys: the game frozen with the pointer left of the centre, then let steer for
# a tenth of a second (a longer run would wrap the stars round the view), then frozen again. Each
# frozen view lasts seconds, so the screenshots need no exact timing.
{
  echo "seed 3"
  tr -d '\r' < "$RUN/ShipSettings.txt" | sed 's/^/setting /'
  printf '%s\n' "at 0.3 move 8100 4500" "at 0.5 key p" "at 0.7 move 6990 5760" "at 5 key p" "at 5.1 key p" "run 10"
} > "$WORK/steer.script"
GAME_WRAPPER=(sh -c 'exec "$0" --replay "$STEER_SCRIPT"')
start_game STEER_SCRIPT="$WORK/steer.script"
sleep 1.5
before=$(screenshot before)
sleep 4.5
after=$(screenshot after)
wait_exit || fail "the steering replay's exit status is $?"
GAME_WRAPPER=()
shift=$(white_shift "$before" "$after" 1024 420 0 160 400)
echo "the stars moved $shift pixels in a tenth of a second of steering left"
[ "$shift" != none ] && [ "$shift" -gt 10 ] || fail "the stars did not move right when steering left ($shift)"

# Hands off, in a live game: film the view until a fighter rams the ship (the large hit
# explosion shows for an eighth of a second, so take frames as fast as the camera allows).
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
