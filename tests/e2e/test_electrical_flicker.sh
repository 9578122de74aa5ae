#!/usr/bin/env bash
# An electrical fault dims the view in slow sags and never blacks it out: frames grabbed in quick
# succession, playing and paused, change their brightness's direction at most three times a
# second, and none is black, while the game flickers its panel every tick underneath.
source "$(dirname "$0")/lib.sh"
start_display
calm_settings

# Grabs frames into NAME-n.miff for SECONDS, and on until there are a dozen (a loaded machine
# grabs slowly), noting when each was taken in NAME.times.
grab_frames() {
  local name=$1 until n=0
  until=$(awk -v now="$(date +%s.%N)" -v s="$2" 'BEGIN { printf "%.3f", now + s }')
  : > "$WORK/$name.times"
  while [ "$n" -lt 12 ] || awk -v now="$(date +%s.%N)" -v u="$until" 'BEGIN { exit !(now < u) }'; do
    date +%s.%N >> "$WORK/$name.times"
    import -window root "$WORK/$name-$n.miff"
    n=$(( n + 1 ))
  done
}

# "time mean" per frame: the view's mean brightness (0..255) below the menu bar, which the fault
# leaves alone.
frame_means() {
  local name=$1 n=0 t
  while read -r t; do
    echo "$t $(mean_brightness "$WORK/$name-$n.miff" "${SCREEN%x*}" $(( ${SCREEN#*x} - 40 )) 0 40)"
    n=$(( n + 1 ))
  done < "$WORK/$name.times"
}

# From "time mean" lines: frames, seconds, turns of the brightness from rising to falling or back
# (a change smaller than a twentieth of the brightest frame is noise), the darkest and the brightest.
flicker_figures() {
  awk 'NR == 1 { t0 = $1 } { t[NR] = $1; m[NR] = $2; if ($2 > hi) hi = $2; if (NR == 1 || $2 < lo) lo = $2 }
    END {
      noise = hi / 20; turns = 0; dir = 0; ext = m[1]
      for (i = 2; i <= NR; i++) {
        x = m[i]
        if (dir >= 0 && x > ext) { if (dir == 0 && x <= ext + noise) continue; ext = x; dir = 1 }
        else if (dir <= 0 && x < ext) { if (dir == 0 && x >= ext - noise) continue; ext = x; dir = -1 }
        else if (dir == 1 && x < ext - noise) { turns++; ext = x; dir = -1 }
        else if (dir == -1 && x > ext + noise) { turns++; ext = x; dir = 1 }
      }
      printf "%d %.2f %d %d %d\n", NR, t[NR] - t0, turns, lo, hi
    }'
}

# Checks one stretch of frames; says what it saw. Fails at once on a black frame or a fast flicker.
check_frames() {
  local name=$1 frames seconds turns lo hi
  frame_means "$name" > "$WORK/$name.means"
  read -r frames seconds turns lo hi < <(flicker_figures < "$WORK/$name.means")
  echo "$name: $frames frames over $seconds s, $turns turns of brightness, darkest $lo, brightest $hi"
  [ "$frames" -ge 6 ] || fail "$name: only $frames frames grabbed"
  [ "$hi" -gt 10 ] || fail "$name: the view is dark throughout"
  [ $(( lo * 10 )) -ge $(( hi * 3 )) ] || fail "$name: a frame went black (darkest $lo, brightest $hi)"
  awk -v n="$turns" -v s="$seconds" 'BEGIN { exit !(n <= 3 * s) }' ||
    fail "$name: the brightness turned $turns times in $seconds s (frames: $(tr '\n' ' ' < "$WORK/$name.means"))"
  SAGGED=$(( lo * 4 <= hi * 3 ))
}

# The game starts with the electrical system knocked out and is paused as soon as its window
# shows, before any second of its clock could repair the fault.
( for _ in $(seq 200); do xdotool search --onlyvisible --name '^1$' >/dev/null 2>&1 && break; sleep 0.05; done
  xdotool key p ) &
pauser=$!
start_game SPACECOMBAT_SEED=1 SPACECOMBAT_DAMAGE_ROLL=9 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
wait "$pauser"
# Paused, the game goes on flickering its panel every tick.
grab_frames paused 2.5
# Playing, until a repair ends the fault (one second in ten) or the frames are in.
xdotool key p
grab_frames playing 2.5
stop_game TERM || fail "exit status $? after SIGTERM"
grep -q '^damaged=.*ELEC' "$WORK/state.txt" || echo "the electrical system was repaired while playing"
check_frames paused
[ "$SAGGED" -eq 1 ] || fail "no sag of the lights seen while paused with the fault"
check_frames playing
# The status line still reads at every point of a sag: each paused frame's band under the
# upper panel, where it is drawn at this screen size.
n=0
while [ -f "$WORK/paused-$n.miff" ]; do
  text=$(read_text "$WORK/paused-$n.miff" "${SCREEN%x*}" 100 0 70)
  grep -q "Electrical system damaged" <<<"$text" ||
    fail "the status line is not readable in paused frame $n of the fault (read: $text)"
  n=$(( n + 1 ))
done
echo "the status line read in all $n paused frames"
echo PASS
