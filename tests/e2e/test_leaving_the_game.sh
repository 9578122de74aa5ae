#!/usr/bin/env bash
# Under a window manager: the game minimised, or another window given the focus, pauses as "p"
# does and stays paused until "p"; minimised it draws nothing and uses less of the processor; a
# paused game lights "Pause" on the menu bar; Escape closes a menu, the levels dialog and the
# speech window.
source "$(dirname "$0")/lib.sh"
start_display
start_window_manager
# No fighters or asteroids: nothing ends the game while it runs between the pauses.
calm_settings
now() { date +%s.%N; }
elapsed() { echo "$2 - $1" | bc; }

launched=$(now)
start_game SPACECOMBAT_SEED=5 SPACECOMBAT_TIMING=1 SPACECOMBAT_STATE_FILE="$WORK/state.txt"
game=$(xdotool search --name '^1$' | head -1)
xdotool mousemove 512 384

# "Pause" on the menu bar, and whether it is lit (the menu bar's own colour is dark grey).
read -r pause_x pause_y <<<"$(word_at "$(screenshot bar)" Pause 30)"
[ -n "${pause_x:-}" ] || fail "no \"Pause\" on the menu bar"
pause_lit() {
  local shot
  shot=$(screenshot "$1")
  [ "$(count_colour "$shot" 50 14 $((pause_x - 25)) $((pause_y - 7)) "b>0.8 && r<0.3")" -gt 100 ]
}
pause_lit playing && fail "\"Pause\" is lit in a running game"

# Per cent of a core the game uses over the next five seconds.
cpu_percent() {
  local hz ticks from
  hz=$(getconf CLK_TCK); ticks=$(cpu_ticks "$GAME_PID"); from=$(now)
  sleep 5
  echo "scale=2; 100 * ($(cpu_ticks "$GAME_PID") - $ticks) / $hz / ($(now) - $from)" | bc
}
shown_cpu=$(cpu_percent)

# Minimised in the fight.
left=$(now)
xdotool windowminimize --sync "$game"
xprop -id "$game" WM_STATE | grep -q Iconic || fail "the window manager did not minimise the game"
sleep 1
hidden_cpu=$(cpu_percent)
echo "the game used $shown_cpu % of a core shown, $hidden_cpu % minimised"
# Hidden it draws nothing (the frames are checked below): what is left is the timers and the sound.
[ "$(echo "$hidden_cpu < $shown_cpu" | bc)" = 1 ] || fail "minimised, the game used $hidden_cpu % of a core, no less than shown"
sleep 1
xdotool windowactivate --sync "$game"
back=$(now)
# The frames are logged once a second while they are drawn: none in the minimised stretch, once
# the game has had a moment to hear of it (a starved game takes its events late).
drawn=$(awk -v from="$left" -v to="$back" '/frames=[0-9]+ at wall=/ { split($0, a, "wall="); w = a[2] + 0;
  if (w > from + 1.5 && w < to - 0.1) n++ } END { print n + 0 }' "$WORK/game.log")
[ "$drawn" -eq 0 ] || fail "frames were drawn while the game was minimised ($drawn seconds with frames)"
sleep 2
pause_lit restored || fail "back from minimised, \"Pause\" is not lit"

# "p" resumes it, as it resumes any pause.
xdotool key p
resumed=$(now)
sleep 0.7
pause_lit resumed && fail "\"Pause\" is still lit after p"
sleep 2.5

# Another window takes the focus: paused again, and still paused once the game has it back.
xmessage -geometry +10+500 "elsewhere" &
other=$!
for _ in $(seq 50); do
  other_window=$(xdotool search --name "^xmessage$" 2>/dev/null | head -1) && [ -n "$other_window" ] && break
  sleep 0.1
done
[ -n "${other_window:-}" ] || fail "the other window did not appear"
xdotool windowactivate --sync "$other_window"
away=$(now)
sleep 3
pause_lit focus_lost || fail "with the focus elsewhere, \"Pause\" is not lit"
xdotool windowactivate --sync "$game"
kill "$other"
sleep 2
pause_lit focus_back || fail "the game resumed on its own when the focus came back"
stop_game TERM || fail "exit status $? after SIGTERM"

clock=$(sed -n 's/.*clock="\([0-9]*\).*/\1/p' "$WORK/state.txt")
# The clock ran from the start to the minimising and from "p" to the focus change, no longer.
ran=$(echo "$(elapsed "$launched" "$left") + $(elapsed "$resumed" "$away")" | bc)
echo "clock $clock after $ran s unpaused, $(elapsed "$launched" "$(now)") s in all"
[ "$(echo "$clock <= $ran + 1" | bc)" = 1 ] || fail "the clock ran on while the game was left: $clock after $ran s unpaused"
[ "$(echo "$clock >= $(elapsed "$resumed" "$away") - 1" | bc)" = 1 ] || fail "the clock did not run after p: $clock"

# Escape closes what is in front: an open menu, the levels dialog, the speech window.
start_game SPACECOMBAT_SEED=5
top_left_text() { read_text "$(screenshot "$1")" 420 400 0 0; }
# The menu bar's titles at 1024x768: Game, TTS Setup, Set Volumes.
xdotool mousemove 30 10 click 1; sleep 0.6
grep -q "New Game" <<<"$(top_left_text menu)" || fail "the Game menu did not open"
xdotool key Escape; sleep 0.6
grep -q "New Game" <<<"$(top_left_text menu_closed)" && fail "Escape left the Game menu open"

xdotool mousemove 283 10 click 1; sleep 0.8
grep -q "Audio Output" <<<"$(read_text "$(screenshot speech)")" || fail "the speech window did not open"
xdotool mousemove 372 10 click 1; sleep 0.8
both=$(read_text "$(screenshot both)")
grep -q "Explosion" <<<"$both" || fail "the levels dialog did not open (read: $both)"
# The screen read until it shows what is wanted (a loaded machine draws late), then once more:
# the text last read.
read_until() {
  local name=$1 want=$2 text
  for _ in 1 2 3 4 5; do
    text=$(read_text "$(screenshot "$name")")
    eval "$want" && break
    sleep 0.6
  done
  echo "$text"
}
xdotool key Escape
one=$(read_until one '! grep -q Explosion <<<"$text" && grep -q "Audio Output" <<<"$text"')
grep -q "Explosion" <<<"$one" && fail "Escape left the levels dialog, in front, open (read: $one)"
grep -q "Audio Output" <<<"$one" || fail "Escape closed the speech window behind the levels dialog too (read: $one)"
xdotool key Escape
none=$(read_until none '! grep -q "Audio Output" <<<"$text"')
grep -q "Audio Output" <<<"$none" && fail "Escape left the speech window open (read: $none)"
# The speech window closes as its close box does: the game runs again.
pause_lit after_escape && fail "the game stayed paused after Escape closed the speech window"
xdotool key q
wait_exit || fail "exit status $? after q"
echo PASS
