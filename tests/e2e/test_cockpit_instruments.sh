#!/usr/bin/env bash
# The dashboard's instruments show the game: every system lamp green at the start, the lamp of a
# system a ram knocked out red, and a blip on the radar where a fighter flies. Overhead, the
# SHLD annunciator shows the shields' colour, ENG and COMP go red with navigation and the
# computer, and FUEL and HULL stay dark in flight.
source "$(dirname "$0")/lib.sh"
start_display
# Fighters on, asteroids off, music off.
printf 'TRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nFALSE\r\nFALSE\r\nTRUE\r\nTRUE\r\nTRUE\r\nTRUE\r\n' > "$RUN/ShipSettings.txt"
LAMPS=(NAV TRP GUN PHS ELEC CPU)

# The lower panel hangs 9000 twips down, centred like the upper one (23595 wide); its art is in
# twips from its top left corner.
panel_left=$(( ($(screen_twips_w) - 23595) / 2 ))
art_x() { px $(( panel_left + $1 )); }
art_y() { px $(( 9000 + $1 )); }

# Pixels of a lamp (0..5) that read as red, and as green. The box is tall enough to hold the
# lamp while a ram jolts the cockpit up and down.
lamp_box() { echo 16 28 $(( $(art_x $(( 4580 + 418 * $2 ))) - 8 )) $(( $(art_y 780) - 14 )); }
lamp_red() { count_colour "$1" $(lamp_box "$1" "$2") "r>0.3 && r>1.6*g && r>1.6*b"; }
lamp_green() { count_colour "$1" $(lamp_box "$1" "$2") "g>0.5 && g>1.4*r && g>1.2*b"; }

# The overhead annunciators (0..4) sit on the upper panel, which hangs 2000 twips above the
# screen (their centres 640 twips down) and is as wide as the lower one; a ram jolts them 100
# twips down.
ANNUNCIATORS=(SHLD ENG COMP FUEL HULL)
annunciator_box() { echo 16 14 $(( $(art_x $(( 9780 + 660 * $2 ))) - 8 )) $(( $(px 690) - 7 )); }
annunciator_red() { count_colour "$1" $(annunciator_box "$1" "$2") "r>0.3 && r>1.6*g && r>1.6*b"; }
annunciator_green() { count_colour "$1" $(annunciator_box "$1" "$2") "g>0.5 && g>1.4*r && g>1.2*b"; }
annunciator_amber() { count_colour "$1" $(annunciator_box "$1" "$2") "r>0.6 && g>0.4 && g<0.9*r && b<0.5*g"; }
# Lit in any colour; a dark one's grey legend is none of them.
annunciator_lit() { echo $(( $(annunciator_red "$@") + $(annunciator_green "$@") + $(annunciator_amber "$@") )); }
# The colour class SHLD shows at these shields: green above 60, amber above 25, red below.
shield_colour() { if [ "$1" -gt 60 ]; then echo green; elif [ "$1" -gt 25 ]; then echo amber; else echo red; fi; }

# The blip colour of a fighter: red over the radar's green.
blip_red() { count_colour "$1" "$2" "$3" "$4" "$5" "r>0.3 && r>1.4*g && r>1.4*b"; }

start_game SPACECOMBAT_SEED=3 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
xdotool mousemove 512 384 key p
start=$(screenshot start)
for i in 0 1 2 3 4 5; do
  g=$(lamp_green "$start" $i); r=$(lamp_red "$start" $i)
  echo "start: ${LAMPS[$i]} green=$g red=$r"
  [ "$g" -gt 10 ] && [ "$r" -eq 0 ] || fail "the ${LAMPS[$i]} lamp is not green at the start"
done
for i in 0 1 2; do
  g=$(annunciator_green "$start" $i); r=$(annunciator_red "$start" $i)
  echo "start: ${ANNUNCIATORS[$i]} green=$g red=$r"
  [ "$g" -gt 20 ] && [ "$r" -eq 0 ] || fail "the ${ANNUNCIATORS[$i]} annunciator is not green at the start"
done
for i in 3 4; do
  lit=$(annunciator_lit "$start" $i)
  echo "start: ${ANNUNCIATORS[$i]} lit=$lit"
  [ "$lit" -eq 0 ] || fail "the ${ANNUNCIATORS[$i]} annunciator is lit at the start"
done

# Let fighters come in, freeze the game and look for each one's blip where the readings put it.
xdotool key p
blips_checked=0
for attempt in $(seq 12); do
  sleep 1
  xdotool key p
  shot=$(screenshot radar)
  stop_game TERM || fail "exit status $? after SIGTERM"
  grep '^contact kind=0 ' "$WORK/state.txt" | grep -q . && break
  start_game SPACECOMBAT_SEED=3 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
  xdotool mousemove 512 384
  sleep "$attempt"
done
grep -q '^contact kind=0 ' "$WORK/state.txt" || fail "no fighter came in"
radar_x=$(art_x 11752); radar_y=$(art_y 1425); rim=$(px 700)
while read -r bearing range; do
  read -r bx by < <(awk -v b="$bearing" -v r="$range" -v x="$radar_x" -v y="$radar_y" -v rim="$rim" \
    'BEGIN { a = b * 3.14159265 / 180; printf "%d %d\n", x + r * rim * sin(a), y - r * rim * cos(a) }')
  n=$(blip_red "$shot" 14 14 $(( bx - 7 )) $(( by - 7 )))
  echo "fighter at bearing $bearing range $range: $n red pixels at $bx,$by"
  [ "$n" -gt 3 ] || fail "no blip where the fighter at bearing $bearing, range $range should show"
  blips_checked=$(( blips_checked + 1 ))
done < <(sed -n 's/^contact kind=0 bearing=\([-0-9.]*\) range=\([0-9.]*\).*/\1 \2/p' "$WORK/state.txt")
# Nothing else on the screen is red: a blip without a fighter would be.
total=$(blip_red "$shot" $(( 2 * rim )) $(( 2 * rim )) $(( radar_x - rim )) $(( radar_y - rim )))
echo "red pixels on the whole radar: $total for $blips_checked fighters"
[ "$total" -le $(( blips_checked * 196 )) ] || fail "red on the radar beyond the fighters' blips"

# Hands off until a ram knocks a system out: its lamp turns red. Freeze the game at once (no
# repair comes while it is paused) and compare every lamp with what the game says is damaged.
start_game SPACECOMBAT_SEED=3 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
xdotool mousemove 512 384
hit=
while [ -z "$hit" ] && (( SECONDS < 150 )); do
  shot=$(screenshot watch)
  for i in 0 1 2 3 4 5; do [ "$(lamp_red "$shot" $i)" -gt 6 ] && hit=${LAMPS[$i]}; done
done
[ -n "$hit" ] || fail "no lamp turned red in time"
xdotool key p
# An electrical fault blacks the whole view out now and then: look again until the lamps show.
for _ in $(seq 10); do
  damaged=$(screenshot damaged)
  lit=0; for i in 0 1 2 3 4 5; do lit=$(( lit + $(lamp_red "$damaged" $i) + $(lamp_green "$damaged" $i) )); done
  [ "$lit" -gt 0 ] && break
  xdotool key p; sleep 0.1; xdotool key p; sleep 0.2
done
stop_game TERM || fail "exit status $? after SIGTERM"
said=$(sed -n 's/^damaged=\([A-Z,]*\) .*/\1/p' "$WORK/state.txt")
echo "the lamp that turned red first: $hit; the game's damaged systems: ${said:-none}"
# The lamps of the frozen view are held to the game's own list below; the first red lamp was seen
# a moment before the pause, in which the clock's repairs (or an electrical fault's own end) may
# have mended it.
[[ ",$said," == *",$hit,"* ]] || echo "the $hit lamp was mended between its red and the pause"
for i in 0 1 2 3 4 5; do
  r=$(lamp_red "$damaged" $i); g=$(lamp_green "$damaged" $i)
  echo "damaged: ${LAMPS[$i]} red=$r green=$g"
  if [[ ",$said," == *",${LAMPS[$i]},"* ]]; then
    [ "$r" -gt 6 ] && [ "$g" -eq 0 ] || fail "the damaged ${LAMPS[$i]} lamp does not show red"
    [ "$(differing_pixels "$start" "$damaged" $(lamp_box "$start" $i))" -gt 20 ] || fail "the ${LAMPS[$i]} lamp looks as at the start"
  else
    [ "$g" -gt 10 ] && [ "$r" -eq 0 ] || fail "the working ${LAMPS[$i]} lamp does not show green"
  fi
done
# ENG and COMP overhead say what NAV and CPU say below; SHLD has the shields' colour.
for pair in 1:NAV 2:CPU; do
  i=${pair%%:*}; system=${pair#*:}
  r=$(annunciator_red "$damaged" $i); g=$(annunciator_green "$damaged" $i)
  echo "damaged: ${ANNUNCIATORS[$i]} red=$r green=$g"
  if [[ ",$said," == *",$system,"* ]]; then
    [ "$r" -gt 20 ] && [ "$g" -eq 0 ] || fail "${ANNUNCIATORS[$i]} is not red with $system damaged"
  else
    [ "$g" -gt 20 ] && [ "$r" -eq 0 ] || fail "${ANNUNCIATORS[$i]} is not green with $system working"
  fi
done
shields=$(sed -n 's/.* shields=\([-0-9]*\).*/\1/p' "$WORK/state.txt")
colour=$(shield_colour "$shields")
n=$(annunciator_$colour "$damaged" 0)
echo "damaged: shields $shields, SHLD $colour=$n"
[ "$n" -gt 20 ] || fail "SHLD is not $colour at shields $shields"
echo PASS
